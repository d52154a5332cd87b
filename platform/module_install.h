#pragma once
// How a module's QML reaches the process-wide objects it works with. Each module has one install: an
// object that takes typed references, puts them where the module's singletons and factories read them, and
// takes them away again when it goes. Whoever owns the objects (the composition root, or a test) owns the
// install, and destroys it before them.
//
//     struct KitServices { static inline InstalledPointer<MotionSettings, KitInstall> motion{"KitServices::motion"}; };
//     struct KitInstall : ModuleInstall<KitInstall> { explicit KitInstall(MotionSettings &motion); ~KitInstall(); };
//
// Reading a pointer while no install holds it, or making a second install of a module while the first
// still stands, ends the process with a message that names the pointer or the install, in place of a
// crash on a null pointer somewhere later.

#include <QJSEngine>
#include <QtGlobal>

#include <optional>
#include <utility>

namespace orvane {

// One pointer of a module's services. Only the module's install `Install` sets and clears it; everyone may
// read it, as a plain pointer (null when nothing is installed) or through `->` and `*`, which insist.
template<typename T, typename Install>
class InstalledPointer
{
public:
    constexpr explicit InstalledPointer(const char *name) : m_name(name) {}
    InstalledPointer(const InstalledPointer &) = delete;
    InstalledPointer &operator=(const InstalledPointer &) = delete;

    T *get() const { return m_object; }
    operator T *() const { return m_object; }
    T *operator->() const { return &require(); }
    T &operator*() const { return require(); }
    const char *name() const { return m_name; }

private:
    friend Install;

    void set(T *object) { m_object = object; }
    void clear() { m_object = nullptr; }
    T &require() const
    {
        if (!m_object)
            qFatal("%s is read with no install of its module in place", m_name);
        return *m_object;
    }

    T *m_object = nullptr;
    const char *m_name;
};

// One value of a module's services that is no pointer (a record of them, a function), with the same rules.
template<typename T, typename Install>
class InstalledValue
{
public:
    constexpr explicit InstalledValue(const char *name) : m_name(name) {}
    InstalledValue(const InstalledValue &) = delete;
    InstalledValue &operator=(const InstalledValue &) = delete;

    bool isSet() const { return m_value.has_value(); }
    const char *name() const { return m_name; }
    operator const T &() const { return require(); }
    const T *operator->() const { return &require(); }
    const T &operator*() const { return require(); }

private:
    friend Install;

    void set(T value) { m_value = std::move(value); }
    void clear() { m_value.reset(); }
    const T &require() const
    {
        if (!m_value)
            qFatal("%s is read with no install of its module in place", m_name);
        return *m_value;
    }

    std::optional<T> m_value;
    const char *m_name;
};

// The base of a module's install (`struct KitInstall : ModuleInstall<KitInstall>`): at most one stands at a
// time, and the module's singletons can ask whether one does.
template<typename Install>
class ModuleInstall
{
public:
    ModuleInstall(const ModuleInstall &) = delete;
    ModuleInstall &operator=(const ModuleInstall &) = delete;

    static bool installed() { return s_installed; }

protected:
    explicit ModuleInstall(const char *name) : m_name(name)
    {
        if (s_installed)
            qFatal("%s is made while another one is in place", m_name);
        s_installed = true;
    }
    ~ModuleInstall() { s_installed = false; }

private:
    const char *m_name;
    static inline bool s_installed = false;
};

// Says that QML asked for `name` while no install of its module holds it: an error in QML, where `engine`
// is given, and in the log.
inline void reportNotInstalled(const char *name, QJSEngine *engine)
{
    const QString message
        = QStringLiteral("%1 is asked for with no install of its module in place").arg(QLatin1String(name));
    if (engine)
        engine->throwError(QJSValue::ReferenceError, message);
    qCritical("%s", qPrintable(message));
}

// What a QML singleton's create() hands the engine for `pointer`: the installed object, which stays C++'s
// own, or nothing, with an error in QML that names the pointer, when no install holds it.
template<typename T, typename Install>
T *installedSingleton(const InstalledPointer<T, Install> &pointer, QJSEngine *engine)
{
    if (T *object = pointer.get()) {
        QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
        return object;
    }
    reportNotInstalled(pointer.name(), engine);
    return nullptr;
}

} // namespace orvane
