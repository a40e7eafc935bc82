#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <map>

// Sets environment variables for one test and puts the old values back afterwards.
class TTempEnvironment {
public:
    TTempEnvironment() = default;
    ~TTempEnvironment();
    TTempEnvironment(const TTempEnvironment&) = delete;
    TTempEnvironment& operator=(const TTempEnvironment&) = delete;

    void Set(const char* name, const QString& value);

private:
    std::map<QByteArray, std::pair<bool, QByteArray>> FSaved;
};

// A throw-away home: HOME and the XDG folders all point into a temporary folder.
class TTempHome {
public:
    TTempHome();

    QString Path(const QString& relative = QString()) const;
    QString Config() const { return Path("config"); }
    QString Data() const { return Path("data"); }
    QString SystemConfig() const { return Path("etc/xdg"); }
    QString SystemData() const { return Path("usr/share"); }
    QString Documents() const { return Path("home/Documents"); }
    // Points the config home somewhere else.
    void MoveConfig(const QString& relative);

private:
    QTemporaryDir FDir;
    TTempEnvironment FEnvironment;
};
