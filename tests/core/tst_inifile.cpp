// The reader of tarvolo.conf and the start-up step that fills the connection parameters.
#include <QtTest>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/configuration.h"
#include "core/inifile.h"
#include "core/tarvglobals.h"

using namespace Qt::StringLiterals;

namespace {
// Returned when the reader does not find the key, to tell that apart from an empty value.
const QString kDefault = u"<default>"_s;

// QVERIFY2 and QCOMPARE return only from this helper on failure. The calling test then goes on to
// read whatever was written. The file is closed, and so flushed, when f leaves scope.
void writeFile(const QString &path, const QByteArray &contents) {
  QFile f(path);
  QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(f.errorString()));
  QCOMPARE(f.write(contents), contents.size());
}
} // namespace

// Tests core::IniFile both from bytes in memory and from a path on disk. Also tests
// core::readConfiguration, which takes the same reader's values into the four tarvglobals
// connection strings.
class TestIniFile : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void init();
  void readString_data();
  void readString();
  void readsFileFromDisk();
  void missingFileIsEmpty();
  void unreadableFileThrows();
  void readConfigurationFillsGlobals();
  void readConfigurationOfMissingFile();
  void readConfigurationOfUnreadableFile();
  void configurationFileBesideExecutable();

private:
  // One temporary directory serves every test of the object. Each test uses a file name of its own
  // inside it, so files left by one test do not meet another.
  QTemporaryDir dir_;
};

// Runs before every test function and every data row. Resetting the globals keeps values set by an
// earlier readConfiguration from passing for values read now.
void TestIniFile::init() {
  QVERIFY(dir_.isValid());
  tarvglobals::reset();
}

// Each row gives the raw file bytes, the section and key looked up, and the value expected.
// kDefault as the expected value means the key must not be found.
void TestIniFile::readString_data() {
  QTest::addColumn<QByteArray>("contents");
  QTest::addColumn<QString>("section");
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("expected");

  const QString g = u"General"_s;
  const QString k = u"key"_s;

  // Letter case of section and key names: A..Z / a..z only.
  QTest::newRow("lower-case names") << "[general]\nmysqlserver=db1\n"_ba << g
                                    << u"mysqlserver"_s << u"db1"_s;
  QTest::newRow("mixed-case names") << "[gEnErAl]\nMySqlServer=db1\n"_ba << g
                                    << u"mysqlserver"_s << u"db1"_s;
  QTest::newRow("upper-case lookup") << "[General]\nmysqldbname=tarvolo\n"_ba << u"GENERAL"_s
                                     << u"MYSQLDBNAME"_s << u"tarvolo"_s;
  // Only A..Z and a..z fold. The İ in "kİy" stays as it is, so the lookup of "kiy" misses and
  // returns the default.
  QTest::newRow("dotted capital I is not i") << "[General]\nkİy=v\n"_ba << g << u"kiy"_s
                                             << kDefault;
  QTest::newRow("dotless i is not I") << "[General]\nKıY=v\n"_ba << g << u"KIY"_s << kDefault;
  QTest::newRow("dotted capital I in section") << "[GENERAL\xC4\xB0]\nkey=v\n"_ba << u"Generali"_s
                                               << k << kDefault;
  QTest::newRow("same non-ASCII letters match") << "[Ayarlar]\nşifre=v\n"_ba << u"AYARLAR"_s
                                                << u"şifre"_s << u"v"_s;
  // Non-ASCII letters compare exactly: "şifre" in the file does not answer a lookup of "Şifre".
  QTest::newRow("non-ASCII case differs") << "[General]\nşifre=v\n"_ba << g << u"Şifre"_s
                                          << kDefault;

  // Splitting at the first "=" and trimming.
  QTest::newRow("blanks around =") << "[General]\n  key   =   db host  \n"_ba << g << k
                                   << u"db host"_s;
  // Only the first '=' splits the line. Here the key is "key" and the trimmed rest, "a=b = c", is
  // the value.
  QTest::newRow("further = in value") << "[General]\nkey = a=b = c \n"_ba << g << k
                                      << u"a=b = c"_s;
  // The leading and trailing tabs and the trailing \x01 are trimmed from header, key and value
  // alike.
  QTest::newRow("tabs and controls") << "\t[General]\t\n\tkey\t=\tv\t\x01\n"_ba << g << k
                                     << u"v"_s;
  QTest::newRow("blank inside key") << "[General]\nmy key = v\n"_ba << g << u"my key"_s << u"v"_s;
  // A key with nothing after '=' is found, so the empty string comes back, not kDefault.
  QTest::newRow("empty value is not the default") << "[General]\nkey=\n"_ba << g << k << QString();
  QTest::newRow("line without =") << "[General]\nkey\n"_ba << g << k << kDefault;
  QTest::newRow("line without = then key") << "[General]\nkey\nkey=v\n"_ba << g << k << u"v"_s;
  QTest::newRow("UTF-8 value") << "[General]\nkey=\xC5\x9E" "ifre \xC4\xB0\xC3\xA7in\n"_ba << g << k
                               << u"Şifre İçin"_s;

  // Quotes.
  QTest::newRow("double quotes") << "[General]\nkey=\"secret\"\n"_ba << g << k << u"secret"_s;
  QTest::newRow("single quotes") << "[General]\nkey='secret'\n"_ba << g << k << u"secret"_s;
  // Quotes are removed only when the first and last characters are the same quote mark. With a
  // double quote at one end and a single quote at the other, both are kept.
  QTest::newRow("mixed quotes keep both") << "[General]\nkey=\"secret'\n"_ba << g << k
                                          << u"\"secret'"_s;
  // Trimming comes before unquoting. The blanks outside the quotes go, the quotes go, and the
  // blanks inside stay: "  two  blanks ".
  QTest::newRow("quotes keep inner blanks") << "[General]\nkey =  \"  two  blanks \"  \n"_ba << g
                                            << k << u"  two  blanks "_s;
  // A lone quote is both the first and last character, yet it is kept. Unquoting needs two
  // characters.
  QTest::newRow("double quote alone") << "[General]\nkey=\"\n"_ba << g << k << u"\""_s;
  QTest::newRow("single quote alone") << "[General]\nkey='\n"_ba << g << k << u"'"_s;
  QTest::newRow("two quotes give empty") << "[General]\nkey=''\n"_ba << g << k << QString();
  QTest::newRow("opening quote only") << "[General]\nkey=\"abc\n"_ba << g << k << u"\"abc"_s;
  QTest::newRow("quotes inside") << "[General]\nkey=a\"b\"\n"_ba << g << k << u"a\"b\""_s;
  // Only the outermost pair is removed, so ""x"" gives "x" with its inner quotes kept.
  QTest::newRow("only one pair removed") << "[General]\nkey=\"\"x\"\"\n"_ba << g << k
                                         << u"\"x\""_s;

  // First section and first key win.
  QTest::newRow("repeated key") << "[General]\nkey=1\nkey=2\n"_ba << g << k << u"1"_s;
  // The first match wins even when the two keys differ only in ASCII case.
  QTest::newRow("repeated key other case") << "[General]\nKEY=1\nkey=2\n"_ba << g << k << u"1"_s;
  // A repeated section is not merged. Lookups stop at the first [General], so a=1 wins over a=9,
  // and the next row's key, which lives only in the second [General], is not found.
  QTest::newRow("repeated section, first")
      << "[General]\na=1\n[Other]\nb=2\n[General]\na=9\nkey=3\n"_ba << g << u"a"_s << u"1"_s;
  QTest::newRow("repeated section, later keys unseen")
      << "[General]\na=1\n[Other]\nb=2\n[General]\na=9\nkey=3\n"_ba << g << k << kDefault;
  // [GENERAL] and [general] are one name after ASCII folding, so the second header is only a
  // repeat and its key is unseen.
  QTest::newRow("repeated section other case")
      << "[GENERAL]\na=1\n[general]\nkey=3\n"_ba << g << k << kDefault;
  QTest::newRow("key of another section") << "[Other]\nkey=v\n[General]\nx=1\n"_ba << g << k
                                          << kDefault;

  // Lines before the first section.
  QTest::newRow("key before first section") << "key=early\n[General]\n"_ba << g << k << kDefault;
  QTest::newRow("key before and in section") << "key=early\n[General]\nkey=v\n"_ba << g << k
                                             << u"v"_s;
  QTest::newRow("no section at all") << "key=v\n"_ba << QString() << k << kDefault;

  // Comments.
  QTest::newRow("comment line") << "[General]\n;key=commented\nkey=real\n"_ba << g << k
                                << u"real"_s;
  // Blanks before ';' still make the line a comment.
  QTest::newRow("indented comment") << "[General]\n   ;key=commented\n"_ba << g << k << kDefault;
  QTest::newRow("commented header") << ";[General]\n[Other]\nkey=v\n"_ba << g << k << kDefault;
  // Only ';' starts a comment. A '#' becomes part of the key "#key".
  QTest::newRow("hash is no comment") << "[General]\n#key=v\n"_ba << g << u"#key"_s << u"v"_s;
  QTest::newRow("semicolon inside value") << "[General]\nkey=a;b\n"_ba << g << k << u"a;b"_s;

  // Section headers.
  QTest::newRow("blanks inside brackets") << "[ General ]\nkey=v\n"_ba << g << k << kDefault;
  QTest::newRow("blanks inside brackets, exact name") << "[ General ]\nkey=v\n"_ba
                                                      << u" General "_s << k << u"v"_s;
  QTest::newRow("blanks outside brackets") << "   [General]  \nkey=v\n"_ba << g << k << u"v"_s;
  // "[Other" lacks its ']', so it is no header, and [General] stays the current section for key=v.
  QTest::newRow("unclosed header is a key line") << "[General]\n[Other\nkey=v\n"_ba << g << k
                                                 << u"v"_s;
  QTest::newRow("missing section") << "[Other]\nkey=v\n"_ba << g << k << kDefault;
  QTest::newRow("empty contents") << QByteArray() << g << k << kDefault;

  // Line ends and byte-order mark.
  QTest::newRow("byte-order mark") << "\xEF\xBB\xBF[General]\nkey=v\n"_ba << g << k << u"v"_s;
  QTest::newRow("CRLF") << "[General]\r\nkey=v\r\nother=w\r\n"_ba << g << k << u"v"_s;
  QTest::newRow("CRLF, last key") << "[General]\r\nkey=v\r\nother=w\r\n"_ba << g << u"other"_s
                                  << u"w"_s;
  // A lone CR ends a line just as LF and CRLF do.
  QTest::newRow("lone CR") << "[General]\rkey=v\rother=w"_ba << g << u"other"_s << u"w"_s;
  QTest::newRow("BOM and CRLF") << "\xEF\xBB\xBF[General]\r\nkey=\"v\"\r\n"_ba << g << k
                                << u"v"_s;
  QTest::newRow("no final line end") << "[General]\nkey=v"_ba << g << k << u"v"_s;

  // Text that is not UTF-8 holds no section of the name.
  QByteArray utf16("\xff\xfe", 2);
  for (const char c : "[General]\r\nkey=v\r\n"_ba)
    utf16.append(c).append('\0');
  QTest::newRow("UTF-16 is not decoded") << utf16 << g << k << kDefault;
  // The length is given so that the NUL stays inside the array. Counted, "[Gen\0eral]\nkey=v\n" is
  // 17 bytes.
  QTest::newRow("NUL inside a header") << QByteArray("[Gen\0eral]\nkey=v\n", 17) << g << k << kDefault;
}

void TestIniFile::readString() {
  QFETCH(QByteArray, contents);
  QFETCH(QString, section);
  QFETCH(QString, key);
  QFETCH(QString, expected);
  // fromBytes parses the contents directly, with no file involved.
  const core::IniFile ini = core::IniFile::fromBytes(contents);
  // kDefault is passed so that a missing key can be told apart from an empty value.
  const QString value = ini.readString(section, key, kDefault);
  QCOMPARE(value, expected);
  if (!expected.isNull())
    QCOMPARE(value.isEmpty(), expected.isEmpty());
}

// Combines a byte-order mark, a comment line, CRLF ends and a quoted value. The value "'p=ss w'"
// splits at its first '=' after the key and then loses its quotes, giving p=ss w.
void TestIniFile::readsFileFromDisk() {
  const QString path = dir_.filePath(u"disk.conf"_s);
  writeFile(path, "\xEF\xBB\xBF; written by the installer\r\n[General]\r\nmysqlserver = 10.0.0.5\r\n"
                  "mysqlpassword='p=ss w'\r\n");
  const core::IniFile ini(path);
  QCOMPARE(ini.readString(u"General"_s, u"mysqlserver"_s, kDefault), u"10.0.0.5"_s);
  QCOMPARE(ini.readString(u"General"_s, u"mysqlpassword"_s, kDefault), u"p=ss w"_s);
  QCOMPARE(ini.readString(u"General"_s, u"mysqldbname"_s, kDefault), kDefault);
}

// Both a path to no file and a null path read as empty contents, without throwing.
void TestIniFile::missingFileIsEmpty() {
  const core::IniFile ini(dir_.filePath(u"absent.conf"_s));
  QCOMPARE(ini.readString(u"General"_s, u"mysqlserver"_s, kDefault), kDefault);
  const core::IniFile noPath{QString()};
  QCOMPARE(noPath.readString(u"General"_s, u"mysqlserver"_s, kDefault), kDefault);
}

// The error must be a frame::Error whose class name is EFOpenError and whose message names the
// path.
void TestIniFile::unreadableFileThrows() {
  // A directory where the file should be exists but cannot be read as a file.
  const QString path = dir_.filePath(u"tarvolo.conf"_s);
  QVERIFY(QDir().mkpath(path));
  try {
    core::IniFile ini(path);
    QFAIL("no error for an unreadable file");
  } catch (const frame::Error &e) {
    QCOMPARE(e.className(), u"EFOpenError"_s);
    QVERIFY2(e.message().contains(path), qPrintable(e.message()));
  }
}

// [Other]'s mysqlserver is skipped and [general] matches by case. The second mysqlserver is
// ignored because the first key wins, and the password keeps the blanks inside its quotes. Only
// the four strings are compared; mysqlport is not checked.
void TestIniFile::readConfigurationFillsGlobals() {
  const QString path = dir_.filePath(u"full.conf"_s);
  writeFile(path, "[Other]\nmysqlserver=wrong\n"
                  "[general]\n"
                  "MYSQLSERVER = db.example.net\n"
                  "mysqlusername=tarv\n"
                  "mysqlpassword=\" gizli=\xC5\x9F" "ifre \"\n"
                  "mysqldbname='tarvolo'\n"
                  "mysqlport=3307\n"
                  "mysqlserver=second\n");
  core::readConfiguration(path);
  QCOMPARE(tarvglobals::dbhost, u"db.example.net"_s);
  QCOMPARE(tarvglobals::dbuser, u"tarv"_s);
  QCOMPARE(tarvglobals::dbpassword, u" gizli=şifre "_s);
  QCOMPARE(tarvglobals::dbname, u"tarvolo"_s);
}

// A missing file empties all four globals rather than keeping the earlier h/u/p/d.
void TestIniFile::readConfigurationOfMissingFile() {
  tarvglobals::dbhost = u"h"_s;
  tarvglobals::dbuser = u"u"_s;
  tarvglobals::dbpassword = u"p"_s;
  tarvglobals::dbname = u"d"_s;
  core::readConfiguration(dir_.filePath(u"absent.conf"_s));
  QVERIFY(tarvglobals::dbhost.isEmpty());
  QVERIFY(tarvglobals::dbuser.isEmpty());
  QVERIFY(tarvglobals::dbpassword.isEmpty());
  QVERIFY(tarvglobals::dbname.isEmpty());

  // A file with the section but without some keys: those stay empty.
  const QString path = dir_.filePath(u"partial.conf"_s);
  writeFile(path, "[General]\nmysqlusername=tarv\n");
  core::readConfiguration(path);
  QVERIFY(tarvglobals::dbhost.isEmpty());
  QCOMPARE(tarvglobals::dbuser, u"tarv"_s);
  QVERIFY(tarvglobals::dbpassword.isEmpty());
  QVERIFY(tarvglobals::dbname.isEmpty());
}

// Here the failure surfaces as the C++ type core::EFOpenError, which QVERIFY_THROWS_EXCEPTION
// catches by type.
void TestIniFile::readConfigurationOfUnreadableFile() {
  const QString path = dir_.filePath(u"unreadable/tarvolo.conf"_s);
  QVERIFY(QDir().mkpath(path));
  QVERIFY_THROWS_EXCEPTION(core::EFOpenError, core::readConfiguration(path));
}

// The expected path is built from the running executable's own directory plus "/tarvolo.conf".
void TestIniFile::configurationFileBesideExecutable() {
  const QString expected =
      QFileInfo(QCoreApplication::applicationFilePath()).absolutePath() + u"/tarvolo.conf"_s;
  QCOMPARE(core::configurationFilePath(), expected);
}

// A QCoreApplication is created, which applicationFilePath needs, and no GUI is required.
QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
