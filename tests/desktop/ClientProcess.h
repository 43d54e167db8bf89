#pragma once

// The real client program, started as the user starts it: no arguments, from the folder the
// program is named in. It is ended when the object goes, so a failing test leaves no client
// behind.
#include "browser/BrowserModule.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <sys/types.h>

namespace suporte {

class ClientProcess {
public:
    explicit ClientProcess(const QString& program);
    ~ClientProcess();
    ClientProcess(const ClientProcess&) = delete;
    ClientProcess& operator=(const ClientProcess&) = delete;

    pid_t Pid() const { return pid_; }
    bool Running() const { return process_.state() != QProcess::NotRunning; }
    bool WaitForExit(std::chrono::milliseconds limit);
    // Ended by itself, with exit status 0: neither crashed nor killed.
    bool EndedCleanly() const;
    // What the program wrote on stdout and stderr, for failure messages.
    QString Output() const;

private:
    QTemporaryDir logFolder_;
    QProcess process_;
    pid_t pid_ = 0;
};

// A copy of the client's program folder in a temporary place whose name holds a blank and an
// accented letter, with only the files named (among "suporte", "winvnc.exe", "UltraVNC.exe" and
// kBrowserModule).
// The browser module, as the client looks for it in its folder.
inline const QString kBrowserModule = QString::fromUtf8(kBrowserModulePath);

class ProgramFolderCopy {
public:
    explicit ProgramFolderCopy(const QStringList& files);
    QString Path() const { return path_; } // ends with '/'
    bool Has(const QString& file) const;

private:
    QTemporaryDir root_;
    QString path_;
};

} // namespace suporte
