#include "gallery_model.h"

#include "widget_host.h"

namespace orvane::widgets {

GalleryModel::GalleryModel(WidgetHost &host, WidgetContext &context, LoginEntry loginEntry, QObject *parent)
    : QAbstractListModel(parent), m_host(host), m_loginEntry(std::move(loginEntry))
{
    for (const WidgetKind &kind : m_host.kinds()) {
        for (const Family family : kind.families) {
            auto preview = std::make_unique<PlacedWidget>(kind, family, context);
            // Live: each preview loads its own entry, as the widget on the desktop would.
            preview->reload();
            m_entries.push_back({&kind, family, std::move(preview)});
        }
    }
    connect(&m_host, &WidgetHost::placedChanged, this, [this] {
        if (!m_entries.empty())
            emit dataChanged(index(0), index(int(m_entries.size()) - 1), {PlacedRole, RemoveLabelRole});
        emit placedCountChanged();
    });
}

GalleryModel::~GalleryModel() = default;

int GalleryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant GalleryModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Entry &entry = m_entries[size_t(index.row())];
    switch (role) {
    case KindRole:
        return entry.kind->kind;
    case DisplayNameRole:
        return entry.kind->displayName;
    case DescriptionRole:
        return entry.kind->description;
    case FamilyRole:
        return familyName(entry.family);
    case FamilyTitleRole:
        return familyTitle(entry.family);
    case WidthRole:
        return familySize(entry.family).width();
    case HeightRole:
        return familySize(entry.family).height();
    case PlacedRole:
        return m_host.countOf(entry.kind->kind, entry.family);
    case TimelineRole:
        return QVariant::fromValue(entry.preview->timeline());
    case ViewRole:
        return entry.kind->view;
    case AddLabelRole:
        return QStringLiteral("Add %1, %2").arg(entry.kind->displayName, familyTitle(entry.family).toLower());
    case RemoveLabelRole:
        return QStringLiteral("Remove %1, %2").arg(entry.kind->displayName, familyTitle(entry.family).toLower());
    default:
        return {};
    }
}

QHash<int, QByteArray> GalleryModel::roleNames() const
{
    return {{KindRole, "kind"},           {DisplayNameRole, "displayName"}, {DescriptionRole, "description"},
            {FamilyRole, "family"},       {FamilyTitleRole, "familyTitle"}, {WidthRole, "widgetWidth"},
            {HeightRole, "widgetHeight"}, {PlacedRole, "placed"},           {TimelineRole, "timeline"},
            {ViewRole, "view"},           {AddLabelRole, "addLabel"},       {RemoveLabelRole, "removeLabel"}};
}

void GalleryModel::setStartsAtLogin(bool on)
{
    if (on == startsAtLogin())
        return;
    m_loginEntry.setEnabled(on);
    emit startsAtLoginChanged();
}

int GalleryModel::placedCount() const
{
    return int(m_host.placed().size());
}

void GalleryModel::add(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    const Entry &entry = m_entries[size_t(row)];
    m_host.add(entry.kind->kind, entry.family);
}

void GalleryModel::remove(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    const Entry &entry = m_entries[size_t(row)];
    PlacedWidget *last = nullptr;
    for (const auto &widget : m_host.placed()) {
        if (widget->kind().kind == entry.kind->kind && widget->family() == entry.family)
            last = widget.get();
    }
    if (last)
        m_host.remove(last);
}

} // namespace orvane::widgets
