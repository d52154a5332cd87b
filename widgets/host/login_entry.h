#pragma once
// The switch that starts the widget program at login: an XDG autostart entry in the user's autostart folder,
// written when switched on and removed when switched off. The program then restores the widgets it kept.

#include <QString>

namespace orvane::widgets {

class LoginEntry
{
public:
    // `folder` is the autostart folder; `program` the executable the entry starts.
    LoginEntry(QString folder, QString program);

    QString filePath() const;
    bool enabled() const;
    // Returns false when the entry could not be written or removed.
    bool setEnabled(bool enabled) const;

    // The entry's text.
    QString contents() const;

private:
    QString m_folder;
    QString m_program;
};

} // namespace orvane::widgets
