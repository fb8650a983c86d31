#pragma once
// The errors the program raises. Each carries the name of its class, which the step-failure
// report shows before " error raised, with message : ", and its message text.
#include <QString>
#include <stdexcept>

namespace frame {

class Error : public std::runtime_error {
public:
  explicit Error(const QString &message)
      : std::runtime_error(message.toStdString()), message_(message) {}
  virtual QString className() const { return QStringLiteral("Error"); }
  const QString &message() const { return message_; }

private:
  QString message_;
};

// A statement, a post or a connection refused by the database server or its client library.
class ESqlError : public Error {
public:
  explicit ESqlError(const QString &message, int serverError = 0) : Error(message), serverError_(serverError) {}
  QString className() const override { return QStringLiteral("ESqlError"); }
  // The error's number as the server or its client library gave it (1062 a duplicate key);
  // 0 for an error the program raised itself.
  int serverError() const { return serverError_; }

private:
  int serverError_ = 0;
};

// A commit whose session was lost after it was sent: the server may or may not have committed.
// Shown like any other database error.
class ECommitUncertain : public ESqlError {
public:
  using ESqlError::ESqlError;
};

// A transaction the server rolled back whole because another session wrote the same rows at the
// same moment: a deadlock on one server, a failed certification on a cluster (both error 1213).
// Nothing of the transaction stands; the connection stays usable, and the same transaction,
// run again from its start, meets the other session's rows as committed (or gone).
class EWriteConflict : public ESqlError {
public:
  using ESqlError::ESqlError;
};

// A connection to the business database that could not be made (the server cannot be reached,
// refuses the login, or the address is not one): a window's show step that meets it has nothing
// to show.
class EConnectError : public ESqlError {
public:
  using ESqlError::ESqlError;
};

// A value that cannot be turned into the wanted type (a text into a number, a negative amount
// into words, a field name the dataset does not have).
class EConvertError : public Error {
public:
  using Error::Error;
  QString className() const override { return QStringLiteral("EConvertError"); }
};

// A dataset used in a state that does not allow the operation (editing a closed dataset,
// posting a read-only query).
class EDataSetError : public Error {
public:
  using Error::Error;
  QString className() const override { return QStringLiteral("EDataSetError"); }
};

// The message for a text that a whole-number field cannot take ("5.5", "1e3", letters).
inline QString notAWholeNumberMessage(const QString &text) {
  return QStringLiteral("\"%1\" geçerli bir tam sayı değil").arg(text);
}

// The message for a whole number that does not fit the column `field` (empty: not known).
inline QString outOfRangeMessage(const QString &field) {
  if (field.isEmpty())
    return QStringLiteral("Girilen sayı alanın izin verdiği aralığın dışında");
  return QStringLiteral("'%1' alanına girilen sayı alanın izin verdiği aralığın dışında").arg(field);
}

} // namespace frame
