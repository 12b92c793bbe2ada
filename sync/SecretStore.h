#pragma once
// The password of an address book account in the desktop's secret service (the freedesktop
// Secret Service over D-Bus, through libsecret), keyed by the server and the user. The program
// never writes a password to a file of its own: this is the one place it is kept between runs.
//
// Every call is bounded: without a D-Bus session it fails at once (libsecret would otherwise try
// to start one), and a service that does not answer is given up after a few seconds.

#include <QCoreApplication>
#include <QString>
#include <QUrl>

#include <optional>

namespace oq {

class SecretStore {
    Q_DECLARE_TR_FUNCTIONS(SecretStore)
public:
    static constexpr int TimeoutMs = 8000;

    // The key of an account's server: scheme, host and port, so that the address the user gave and
    // the address book found on it name the same password.
    static QString ServerOf(const QUrl &url)
    {
        return url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)
            .toString();
    }

    // True when the password was stored; else why in *error.
    static bool Store(const QString &server, const QString &user, const QString &password, QString *error);
    // The password kept for the account; nothing (and why in *error) when there is none or the
    // service cannot be reached.
    static std::optional<QString> Lookup(const QString &server, const QString &user, QString *error);
};

} // namespace oq
