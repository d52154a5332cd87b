#include "line_spacing.h"

#include <QTextBlockFormat>
#include <QTextCursor>

#include <cmath>

namespace orvane {

LineSpacing::LineSpacing(QObject *parent) : QObject(parent) {}

void LineSpacing::setDocument(QQuickTextDocument *document)
{
    if (document == m_document)
        return;
    disconnect(m_changes);
    m_document = document;
    m_text = document ? document->textDocument() : nullptr;
    // Text set anew comes in blocks of the default format: they take the spacing as they arrive.
    if (m_text)
        m_changes = connect(m_text, &QTextDocument::contentsChanged, this, &LineSpacing::apply);
    apply();
    emit documentChanged();
}

void LineSpacing::setSpacing(qreal spacing)
{
    if (!std::isfinite(spacing) || spacing < 0)
        spacing = 0;
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    apply();
    emit spacingChanged();
}

void LineSpacing::apply()
{
    // Setting the blocks' format changes the document too, which must not start it again.
    if (!m_text || m_applying)
        return;
    m_applying = true;
    QTextBlockFormat format;
    format.setLineHeight(m_spacing, QTextBlockFormat::LineDistanceHeight);
    QTextCursor cursor(m_text);
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(format);
    m_applying = false;
}

} // namespace orvane
