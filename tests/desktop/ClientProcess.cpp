#include "ClientProcess.h"

#include "support/WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace suporte {

ClientProcess::ClientProcess(const QString& program) {
    process_.setProgram(program);
    process_.setWorkingDirectory(QFileInfo(program).absolutePath());
    process_.setStandardOutputFile(logFolder_.filePath("output.txt"));
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.start();
    if (process_.waitForStarted(10000))
        pid_ = static_cast<pid_t>(process_.processId());
}

ClientProcess::~ClientProcess() {
    if (Running()) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

bool ClientProcess::WaitForExit(std::chrono::milliseconds limit) {
    return WaitUntil([&] { return !Running(); }, limit);
}

bool ClientProcess::EndedCleanly() const {
    return !Running() && process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
}

QString ClientProcess::Output() const {
    QFile file(logFolder_.filePath("output.txt"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

ProgramFolderCopy::ProgramFolderCopy(const QStringList& files) {
    path_ = root_.path() + QString::fromUtf8("/Suporte Técnico/");
    QDir().mkpath(path_);
    for (const QString& file : files) {
        QDir().mkpath(QFileInfo(path_ + file).absolutePath());
        QFile::copy(QStringLiteral(SUPPORT_BIN_DIR "/") + file, path_ + file);
        QFile::setPermissions(path_ + file, QFile::permissions(QStringLiteral(SUPPORT_BIN_DIR "/") + file));
    }
}

bool ProgramFolderCopy::Has(const QString& file) const {
    return QFile::exists(path_ + file);
}

} // namespace suporte
