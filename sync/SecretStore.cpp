/*
 * Keeps passwords in the secret service through libsecret's blocking calls. Store and Lookup each
 * check for a session bus, turn their arguments into UTF-8 and pass the libsecret call to Bounded,
 * which has a second thread cancel it once TimeoutMs has run out. Both use the same schema and the
 * same server and user attributes, so a lookup must give the strings the password was stored
 * under. A failure arrives as a GError, which Why turns into text and frees.
 */
#include "sync/SecretStore.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// glib names a struct member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

namespace oq {

namespace {

const SecretSchema &Schema()
{
    static const SecretSchema schema = [] {
        SecretSchema s{};
        s.name = "org.oqcards.AddressBook";
        s.flags = SECRET_SCHEMA_NONE;
        s.attributes[0] = {"server", SECRET_SCHEMA_ATTRIBUTE_STRING};
        s.attributes[1] = {"user", SECRET_SCHEMA_ATTRIBUTE_STRING};
        // The entry with a null name ends the attribute list.
        s.attributes[2] = {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING};
        return s;
    }();
    return schema;
}

// The session bus as the environment names it, or the user's bus socket; without either there is
// no secret service to ask.
bool HasSessionBus()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(QDir(runtime).filePath(QStringLiteral("bus")));
}

// Runs call with a cancellable that is cancelled when it takes longer than the bound.
template<class Call>
auto Bounded(Call &&call)
{
    GCancellable *cancellable = g_cancellable_new();
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    // The watcher refers to locals of this function, so it has to be joined before they go out of
    // scope.
    std::thread watch([&] {
        std::unique_lock<std::mutex> lock(mutex);
        // The predicate covers a call that ends before the wait begins, and spurious wakeups:
        // wait_for gives false only when time is up and finished is still unset.
        if (!done.wait_for(lock, std::chrono::milliseconds(SecretStore::TimeoutMs), [&] { return finished; }))
            g_cancellable_cancel(cancellable);
    });
    auto result = call(cancellable);
    {
        // The lock is released before the join, because the watcher needs the mutex to wake and
        // leave.
        const std::lock_guard<std::mutex> lock(mutex);
        finished = true;
    }
    done.notify_all();
    watch.join();
    // Released only after the join: until then the watcher may still be cancelling it.
    g_object_unref(cancellable);
    return result;
}

// Takes ownership of failure, which the caller must not use afterwards. Null gives an empty text.
QString Why(GError *failure)
{
    QString text = failure ? QString::fromUtf8(failure->message) : QString();
    if (failure)
        g_error_free(failure);
    return text;
}

} // namespace

bool SecretStore::Store(const QString &server, const QString &user, const QString &password, QString *error)
{
    if (!HasSessionBus()) {
        *error = tr("The password cannot be kept: there is no secret service (no D-Bus session).");
        return false;
    }
    // Named buffers, because the call below gets bare pointers into them.
    const QByteArray host = server.toUtf8(), name = user.toUtf8(), secret = password.toUtf8();
    const QByteArray label = tr("OQCards address book %1").arg(server).toUtf8();
    GError *failure = nullptr;
    const gboolean stored = Bounded([&](GCancellable *cancellable) {
        return secret_password_store_sync(&Schema(), SECRET_COLLECTION_DEFAULT, label.constData(), secret.constData(),
                                          cancellable, &failure, "server", host.constData(), "user", name.constData(),
                                          nullptr);
    });
    if (!stored) {
        *error = tr("The password cannot be kept in the secret service: %1").arg(Why(failure));
        return false;
    }
    return true;
}

std::optional<QString> SecretStore::Lookup(const QString &server, const QString &user, QString *error)
{
    if (!HasSessionBus()) {
        *error = tr("There is no secret service to take the password from (no D-Bus session).");
        return std::nullopt;
    }
    const QByteArray host = server.toUtf8(), name = user.toUtf8();
    GError *failure = nullptr;
    gchar *found = Bounded([&](GCancellable *cancellable) {
        return secret_password_lookup_sync(&Schema(), cancellable, &failure, "server", host.constData(), "user",
                                           name.constData(), nullptr);
    });
    if (!found) {
        // libsecret returns null both for no match and for an error, but sets failure only for the
        // error; an empty text therefore means that no password is kept.
        const QString why = Why(failure);
        *error = why.isEmpty() ? tr("The secret service keeps no password of %1 for %2.").arg(user, server)
                               : tr("The password cannot be taken from the secret service: %1").arg(why);
        return std::nullopt;
    }
    // Copied first, since the buffer belongs to libsecret's allocator and is wiped when freed.
    QString password = QString::fromUtf8(found);
    secret_password_free(found);
    return password;
}

} // namespace oq
