/*
 * Keeps the text and the open state of a one-field prompt and passes the text to a callback on
 * confirmation. The owner opens it with present; confirm and cancel both close it through
 * setPresented.
 */
#include "collection_prompt.h"

namespace orvane {

CollectionPrompt::CollectionPrompt(QString title, QString confirmLabel, std::function<void(const QString &)> confirmed,
                                   QObject *parent)
    : QObject(parent), m_title(std::move(title)), m_confirmLabel(std::move(confirmLabel)),
      m_confirmed(std::move(confirmed))
{
}

void CollectionPrompt::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
}

void CollectionPrompt::setPresented(bool on)
{
    if (on == m_presented)
        return;
    m_presented = on;
    emit presentedChanged();
}

void CollectionPrompt::present(const QString &text)
{
    // Set before opening, so the field already holds the text when the prompt appears.
    setText(text);
    setPresented(true);
}

void CollectionPrompt::confirm()
{
    if (!m_presented)
        return;
    // Closed before the callback runs, so a callback that presents the prompt again is not undone,
    // and a second confirm meets the test above and does nothing.
    setPresented(false);
    m_confirmed(m_text);
}

void CollectionPrompt::cancel()
{
    setPresented(false);
}

} // namespace orvane
