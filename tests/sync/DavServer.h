#pragma once
// A CardDAV server of this machine for a test: radicale or xandikos on 127.0.0.1 on a free port,
// its storage and (for radicale) its password file in a temporary folder, stopped with the
// fixture. The password is the test's own, written only into that folder.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

namespace oq::test {

inline quint16 FreePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

inline bool Accepting(quint16 port)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 15000) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (socket.waitForConnected(200))
            return true;
        QThread::msleep(100);
    }
    return false;
}

class DavServer {
public:
    enum class Kind { Radicale, Xandikos };
    static constexpr const char *User = "alice";
    static constexpr const char *Password = "test-only-3f9c";

    explicit DavServer(Kind kind) : m_kind(kind) {}

    // Serves HTTPS with a certificate made for 127.0.0.1 now (radicale only); its file, for the
    // client to trust, is CertificatePath().
    bool UseTls()
    {
        QProcess openssl;
        openssl.start("openssl",
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1",
                       "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", m_dir.filePath("key.pem"), "-out",
                       CertificatePath()});
        m_tls = openssl.waitForFinished(60000) && openssl.exitCode() == 0;
        return m_tls;
    }
    QString CertificatePath() const { return m_dir.filePath("cert.pem"); }
    ~DavServer() { Stop(); }

    static bool Available(Kind kind)
    {
        return !QStandardPaths::findExecutable(kind == Kind::Radicale ? "radicale" : "xandikos").isEmpty();
    }

    bool Start()
    {
        if (!m_dir.isValid())
            return false;
        if (m_port == 0)
            m_port = FreePort();
        QStringList args;
        QString program;
        if (m_kind == Kind::Radicale) {
            QFile users(m_dir.filePath("users"));
            if (!users.open(QIODevice::WriteOnly))
                return false;
            users.write(QByteArray(User) + ':' + Password + '\n');
            users.close();
            program = "radicale";
            args << "--config"
                 << ""
                 << "--server-hosts" << QString("127.0.0.1:%1").arg(m_port) << "--storage-filesystem-folder"
                 << m_dir.filePath("store") << "--auth-type"
                 << "htpasswd"
                 << "--auth-htpasswd-filename" << m_dir.filePath("users") << "--auth-htpasswd-encryption"
                 << "plain";
            if (m_tls)
                args << "--server-ssl=True"
                     << "--server-certificate" << CertificatePath() << "--server-key" << m_dir.filePath("key.pem");
        } else {
            program = "xandikos";
            args << "-d" << m_dir.filePath("store") << "--defaults"
                 << "-l"
                 << "127.0.0.1"
                 << "-p" << QString::number(m_port) << "--current-user-principal"
                 << "/alice/";
        }
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(program, args);
        return m_process.waitForStarted(10000) && Accepting(m_port);
    }
    void Stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000)) {
                m_process.kill();
                m_process.waitForFinished(5000);
            }
        }
    }
    // Where radicale keeps the collections' files (a contact is one .vcf file there).
    QString CollectionPath(const QString &path) const { return m_dir.filePath("store/collection-root/" + path); }
    quint16 Port() const { return m_port; }
    QString Base() const { return QString(m_tls ? "https://127.0.0.1:%1/" : "http://127.0.0.1:%1/").arg(m_port); }
    QByteArray Log() { return m_process.readAll(); }

private:
    Kind m_kind;
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
    bool m_tls = false;
};

} // namespace oq::test
