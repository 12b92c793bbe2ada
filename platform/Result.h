#pragma once
// The outcome of an operation that can fail: file writes, the stores, the preferences file. On
// failure `error` is a sentence for the user that names the file. Dropping one is a mistake the
// compiler reports.

#include <QString>

namespace oq {

struct [[nodiscard]] Result {
    bool ok = false;
    QString error;

    static Result Ok() { return {true, QString()}; }
    static Result Failed(QString error) { return {false, std::move(error)}; }
    explicit operator bool() const { return ok; }
};

} // namespace oq
