/*
 * Test helpers for the environment. TTempEnvironment remembers each variable's first prior state
 * and puts it back in its destructor. TTempHome points HOME and the XDG variables into a
 * QTemporaryDir it owns and creates the home folder. FEnvironment is declared after FDir, so the
 * variables are restored before the folder is removed.
 */
#include "TempEnvironment.h"

#include <QDir>

TTempEnvironment::~TTempEnvironment() {
    for (const auto& [name, old] : FSaved) {
        // The flag tells an unset variable apart from one set to an empty value; qgetenv returns
        // an empty array for both.
        if (old.first)
            qputenv(name.constData(), old.second);
        else
            qunsetenv(name.constData());
    }
}

void TTempEnvironment::Set(const char* name, const QString& value) {
    // Only the first Set of a name saves the old state, so a second Set in the same test cannot
    // replace the original with a test value.
    if (!FSaved.contains(name)) FSaved[name] = {qEnvironmentVariableIsSet(name), qgetenv(name)};
    qputenv(name, value.toUtf8());
}

TTempHome::TTempHome() {
    FEnvironment.Set("HOME", Path("home"));
    FEnvironment.Set("XDG_CONFIG_HOME", Config());
    FEnvironment.Set("XDG_DATA_HOME", Data());
    FEnvironment.Set("XDG_CONFIG_DIRS", SystemConfig());
    FEnvironment.Set("XDG_DATA_DIRS", SystemData());
    QDir().mkpath(Path("home"));
}

QString TTempHome::Path(const QString& relative) const {
    return relative.isEmpty() ? FDir.path() : FDir.path() + u'/' + relative;
}

void TTempHome::MoveConfig(const QString& relative) {
    FEnvironment.Set("XDG_CONFIG_HOME", Path(relative));
}
