/*
 * Gives QML a flat list with one row for each pair of kind and family, filled once in the
 * constructor, so a row number indexes m_entries directly. The numbers of placed widgets are not
 * stored here: data() asks the host each time, and add() and remove() change only the host, whose
 * placedChanged signal makes the views read the numbers again. The entries hold pointers to the
 * kinds they were made from, so those objects must stay in place while the model lives.
 */
#include "gallery_model.h"

#include "widget_host.h"

#include "platform/language.h"

namespace orvane::widgets {

namespace {

QString familyText(Family family)
{
    switch (family) {
    case Family::Small:
        return bilingualText(QStringLiteral("Small"), QStringLiteral("Kicsi"));
    case Family::Medium:
        return bilingualText(QStringLiteral("Medium"), QStringLiteral("Közepes"));
    case Family::Large:
        return bilingualText(QStringLiteral("Large"), QStringLiteral("Nagy"));
    case Family::ExtraLarge:
        return bilingualText(QStringLiteral("Extra large"), QStringLiteral("Extra nagy"));
    case Family::Circular:
        return bilingualText(QStringLiteral("Circular"), QStringLiteral("Kerek"));
    case Family::Rectangular:
        return bilingualText(QStringLiteral("Rectangular"), QStringLiteral("Téglalap"));
    case Family::Inline:
        return bilingualText(QStringLiteral("Inline"), QStringLiteral("Egysoros"));
    }
    // Reached only by a value outside the cases above. Without a default case, the compiler can
    // warn when a new family has no text.
    return {};
}

} // namespace

GalleryModel::GalleryModel(WidgetHost &host, WidgetContext &context, LoginEntry loginEntry, QObject *parent)
    : QAbstractListModel(parent), m_host(host), m_loginEntry(std::move(loginEntry))
{
    for (const WidgetKind &kind : m_host.kinds()) {
        for (const Family family : kind.families) {
            // A preview draws the empty entry: opening the gallery fetches nothing and reads no cache.
            WidgetTimeline *const preview = kind.makeTimeline(context, family, this);
            preview->showEmpty();
            m_entries.push_back({&kind, family, preview});
        }
    }
    connect(&m_host, &WidgetHost::placedChanged, this, [this] {
        // An empty model has no last row to name. Otherwise the two count roles are refreshed on
        // every row, whichever widget changed.
        if (!m_entries.empty())
            emit dataChanged(index(0), index(int(m_entries.size()) - 1), {PlacedRole, PlacedTextRole});
        emit placedCountChanged();
    });
}

GalleryModel::~GalleryModel() = default;

int GalleryModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row of this list, and rows have no children.
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant GalleryModel::data(const QModelIndex &index, int role) const
{
    // Turns away an index that is invalid, out of range or from another model, which keeps the
    // unchecked access below within m_entries.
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
        // The name shown to people; FamilyRole gives the same text as the timeline's family
        // property.
        return familyText(entry.family);
    case WidthRole:
        return familySize(entry.family).width();
    case HeightRole:
        return familySize(entry.family).height();
    case PlacedRole:
        return m_host.countOf(entry.kind->kind, entry.family);
    case TimelineRole:
        return QVariant::fromValue(entry.preview);
    case ViewRole:
        return entry.kind->view;
    case AddLabelRole:
        // The whole sentence is chosen by language because Hungarian puts the verb last: a kind
        // named Clock gives "Add Clock, small" or "Clock, kicsi hozzáadása". Both names go into
        // one arg() call, so a "%2" inside a display name is not replaced.
        return bilingualText(QStringLiteral("Add %1, %2"), QStringLiteral("%1, %2 hozzáadása"))
            .arg(entry.kind->displayName, familyText(entry.family).toLower());
    case RemoveLabelRole:
        return bilingualText(QStringLiteral("Remove %1, %2"), QStringLiteral("%1, %2 eltávolítása"))
            .arg(entry.kind->displayName, familyText(entry.family).toLower());
    case PlacedTextRole: {
        const int placed = m_host.countOf(entry.kind->kind, entry.family);
        return placed == 1
            ? bilingualText(QStringLiteral("1 on the desktop"), QStringLiteral("1 az asztalon"))
            : bilingualText(QStringLiteral("%1 on the desktop"), QStringLiteral("%1 az asztalon")).arg(placed);
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> GalleryModel::roleNames() const
{
    // Delegates find the roles by these names, so a rename here breaks them without a compile
    // error. Plain "width" and "height" would clash with an Item's own properties.
    return {{KindRole, "kind"},
            {DisplayNameRole, "displayName"},
            {DescriptionRole, "description"},
            {FamilyRole, "family"},
            {FamilyTitleRole, "familyTitle"},
            {WidthRole, "widgetWidth"},
            {HeightRole, "widgetHeight"},
            {PlacedRole, "placed"},
            {TimelineRole, "timeline"},
            {ViewRole, "view"},
            {AddLabelRole, "addLabel"},
            {RemoveLabelRole, "removeLabel"},
            {PlacedTextRole, "placedText"}};
}

void GalleryModel::setStartsAtLogin(bool on)
{
    // Compares with the entry's presence on disk, not with a remembered flag.
    if (on == startsAtLogin())
        return;
    m_loginEntry.setEnabled(on);
    // Sent whatever setEnabled() returned; the getter then reads the actual state from the disk
    // again.
    emit startsAtLoginChanged();
}

int GalleryModel::placedCount() const
{
    return int(m_host.placed().size());
}

QString GalleryModel::title() const
{
    return bilingualText(QStringLiteral("Widgets"), QStringLiteral("Widgetek"));
}

QString GalleryModel::loginText() const
{
    return bilingualText(QStringLiteral("Start at login"), QStringLiteral("Indítás bejelentkezéskor"));
}

QString GalleryModel::addText() const
{
    return bilingualText(QStringLiteral("Add"), QStringLiteral("Hozzáadás"));
}

QString GalleryModel::removeText() const
{
    return bilingualText(QStringLiteral("Remove"), QStringLiteral("Eltávolítás"));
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
    // The loop runs to the end so that the last match wins: of three matching widgets, the third
    // goes.
    for (const auto &widget : m_host.placed()) {
        if (widget->kind().kind == entry.kind->kind && widget->family() == entry.family)
            last = widget.get();
    }
    // Removing after the loop keeps a change to the placed list from upsetting the iteration. With
    // no match, nothing happens.
    if (last)
        m_host.remove(last);
}

} // namespace orvane::widgets
