#pragma once
// A small prompt of the Collections+ screens: a title, one text field and a confirming button beside
// Cancel ("New list" with Create, "Rename list" with Save). What the confirmation does is its owner's.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace orvane {

class CollectionPrompt : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Collections+ screens.")
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QString placeholder READ placeholder CONSTANT FINAL)
    Q_PROPERTY(QString confirmLabel READ confirmLabel CONSTANT FINAL)
    Q_PROPERTY(QString cancelLabel READ cancelLabel CONSTANT FINAL)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged FINAL)
    Q_PROPERTY(bool presented READ isPresented NOTIFY presentedChanged FINAL)
public:
    CollectionPrompt(QString title, QString confirmLabel, std::function<void(const QString &)> confirmed,
                     QObject *parent = nullptr);

    QString title() const { return m_title; }
    static QString placeholder() { return QStringLiteral("Name"); }
    QString confirmLabel() const { return m_confirmLabel; }
    static QString cancelLabel() { return QStringLiteral("Cancel"); }
    QString text() const { return m_text; }
    void setText(const QString &text);
    bool isPresented() const { return m_presented; }

    void present(const QString &text);
    // Either closes the prompt; only `confirm` hands the text on, as typed.
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void cancel();

signals:
    void textChanged();
    void presentedChanged();

private:
    void setPresented(bool on);

    QString m_title, m_confirmLabel, m_text;
    std::function<void(const QString &)> m_confirmed;
    bool m_presented = false;
};

} // namespace orvane
