/*
 * Reads XML report templates into a ReportTemplate, fills their bands from a master record and a
 * detail dataset, lays the bands out on pages in millimetres, and draws or previews the result.
 * Reader turns the XML into bands and items. prepareReport then drives Paginator, which places
 * each band at the running vertical position and sets Filler's row before every band, so that the
 * band's bracketed expressions read the right detail row. Page marks are replaced with numbers
 * only once every page exists. The Report component must load a template before it prepares one,
 * and it shows whatever it prepared last.
 */
#include "frame/report.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStyle>
#include <QToolBar>
#include <QXmlStreamReader>

#include "frame/amount.h"
#include "frame/dataset.h"
#include "frame/regional.h"

namespace frame {

namespace {

// Stand-ins for the page number and the page count until the pages are counted.
constexpr char16_t kPageMark = u'\uE000';
// Both marks are Unicode private-use characters; if a template text itself contains either one,
// numberPages turns it into a number as well.
constexpr char16_t kPagesMark = u'\uE001';

// ---------------------------------------------------------------- reading a template

struct Reader {
  QXmlStreamReader xml;
  QString name;

  // The message carries the template's name and the reader's current XML line. Being noreturn lets
  // flag and bandKind end on this call without returning a value.
  [[noreturn]] void fail(const QString &why) {
    throw EReportError(QStringLiteral("Rapor şablonu hatalı: %1, satır %2: %3").arg(name).arg(xml.lineNumber()).arg(why));
  }

  // A missing or empty attribute gives the fallback, while a non-number or a negative value fails.
  // So "-1" is rejected, and no length, margin or size can be negative.
  double number(const QString &attr, double fallback) {
    const QStringView v = xml.attributes().value(attr);
    if (v.isEmpty())
      return fallback;
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok || d < 0)
      fail(QStringLiteral("\"%1\" için geçersiz değer: %2").arg(attr, v.toString()));
    return d;
  }

  // Case and surrounding blanks are ignored, so " TRUE " reads as true and "maybe" fails; an
  // absent attribute is false.
  bool flag(const QString &attr) {
    const QString v = xml.attributes().value(attr).toString().trimmed().toLower();
    if (v.isEmpty() || v == QLatin1String("false") || v == QLatin1String("0") || v == QLatin1String("no"))
      return false;
    if (v == QLatin1String("true") || v == QLatin1String("1") || v == QLatin1String("yes"))
      return true;
    fail(QStringLiteral("\"%1\" için geçersiz değer: %2").arg(attr, v));
  }

  QString text(const QString &attr) { return xml.attributes().value(attr).toString(); }

  // A missing type attribute reads as empty and fails like any unknown name.
  BandKind bandKind() {
    const QString t = text(QStringLiteral("type")).trimmed().toLower();
    if (t == QLatin1String("title"))
      return BandKind::Title;
    if (t == QLatin1String("header"))
      return BandKind::Header;
    if (t == QLatin1String("detail"))
      return BandKind::Detail;
    if (t == QLatin1String("summary"))
      return BandKind::Summary;
    if (t == QLatin1String("footer"))
      return BandKind::Footer;
    fail(QStringLiteral("bilinmeyen bant türü: %1").arg(t));
  }

  // Every geometry attribute defaults to 0. A line keeps only its rectangle and name: the rest of
  // its element, attributes and content alike, is skipped.
  ReportItem item(ReportItem::Kind kind) {
    ReportItem it;
    it.kind = kind;
    it.rect = QRectF(number(QStringLiteral("left"), 0), number(QStringLiteral("top"), 0),
                     number(QStringLiteral("width"), 0), number(QStringLiteral("height"), 0));
    it.name = text(QStringLiteral("name"));
    if (kind == ReportItem::Kind::Line) {
      xml.skipCurrentElement();
      return it;
    }
    it.fontSize = number(QStringLiteral("size"), 0);
    it.bold = flag(QStringLiteral("bold"));
    it.italic = flag(QStringLiteral("italic"));
    it.border = flag(QStringLiteral("border"));
    const QString align = text(QStringLiteral("align")).trimmed().toLower();
    if (align == QLatin1String("center"))
      it.align = Qt::AlignHCenter;
    else if (align == QLatin1String("right"))
      it.align = Qt::AlignRight;
    else if (align.isEmpty() || align == QLatin1String("left"))
      it.align = Qt::AlignLeft;
    else
      fail(QStringLiteral("bilinmeyen hizalama: %1").arg(align));
    // An empty value or "auto" leaves decimals at -1, which Filler treats as automatic; anything
    // else must be a whole number from 0 to Amount::Decimals.
    const QString decimals = text(QStringLiteral("decimals")).trimmed();
    if (!decimals.isEmpty() && decimals != QLatin1String("auto")) {
      bool ok = false;
      it.decimals = decimals.toInt(&ok);
      if (!ok || it.decimals < 0 || it.decimals > Amount::Decimals)
        fail(QStringLiteral("\"decimals\" için geçersiz değer: %1").arg(decimals));
    }
    // Any child element inside a text is an error. Trimming drops the blanks and line breaks that
    // the template's own indentation adds around the text.
    it.text = xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement).trimmed();
    if (xml.hasError())
      fail(xml.errorString());
    return it;
  }

  // The band's attributes are read before its children, because the child loop moves the reader.
  // The loop ends at the band's closing tag.
  ReportBand band() {
    ReportBand b;
    b.kind = bandKind();
    b.height = number(QStringLiteral("height"), 0);
    while (xml.readNextStartElement()) {
      if (xml.name() == QLatin1String("text"))
        b.items << item(ReportItem::Kind::Text);
      else if (xml.name() == QLatin1String("line"))
        b.items << item(ReportItem::Kind::Line);
      else
        fail(QStringLiteral("beklenmeyen öğe: %1").arg(xml.name().toString()));
    }
    return b;
  }

  // Only the height is checked against the top and bottom margins. The left and right margins are
  // not checked against the width.
  ReportTemplate report() {
    ReportTemplate t;
    t.fileName = name;
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("report"))
      fail(xml.hasError() ? xml.errorString() : QStringLiteral("\"report\" öğesi bekleniyordu"));
    t.title = text(QStringLiteral("title"));
    t.pageSize = QSizeF(number(QStringLiteral("page-width"), 210), number(QStringLiteral("page-height"), 297));
    t.marginLeft = number(QStringLiteral("margin-left"), 15);
    t.marginTop = number(QStringLiteral("margin-top"), 15);
    t.marginRight = number(QStringLiteral("margin-right"), 15);
    t.marginBottom = number(QStringLiteral("margin-bottom"), 15);
    t.fontFamily = text(QStringLiteral("font-family"));
    t.fontSize = number(QStringLiteral("font-size"), 9);
    if (t.pageSize.width() <= 0 || t.pageSize.height() <= t.marginTop + t.marginBottom)
      fail(QStringLiteral("sayfa ölçüleri geçersiz"));
    while (xml.readNextStartElement()) {
      if (xml.name() != QLatin1String("band"))
        fail(QStringLiteral("beklenmeyen öğe: %1").arg(xml.name().toString()));
      const ReportBand b = band();
      // Rejecting a second band of the same kind is what makes ReportTemplate::band's first match
      // the only match.
      if (t.band(b.kind))
        fail(QStringLiteral("aynı türden ikinci bant"));
      t.bands << b;
    }
    // This catches malformed XML found after the last band, where readNextStartElement simply
    // returns false.
    if (xml.hasError())
      fail(xml.errorString());
    return t;
  }
};

// ---------------------------------------------------------------- filling the bands

struct Filler {
  // These are references: the template and both sources must outlive the Filler.
  const ReportTemplate &tpl;
  const ReportSource &master;
  const ReportSource &detail;
  int row = -1; // the detail row the band sees; -1: none

  [[noreturn]] void unknown(const QString &expr) const {
    throw EReportError(QStringLiteral("Rapor alanı bulunamadı: [%1] (%2)").arg(expr, tpl.fileName));
  }

  // A source without a dataset has no fields, so a name is never resolved to it.
  static bool has(const ReportSource &s, const QString &field) {
    return s.dataSet && s.dataSet->fieldIndex(field) >= 0;
  }

  // The value and kind of a field reference.
  std::pair<QVariant, FieldKind> field(const QString &ref) const {
    // The name is split at the first dot only when the dot is not the first character, so
    // "fatura.tutar" names source "fatura" and field "tutar". A qualified name must match a
    // source's name (ignoring case) and be one of its fields. An unqualified name tries the master
    // first, then the detail.
    QString source, name = ref;
    if (const qsizetype dot = ref.indexOf(QLatin1Char('.')); dot > 0) {
      source = ref.left(dot).trimmed();
      name = ref.mid(dot + 1).trimmed();
    }
    const ReportSource *s = nullptr;
    if (!source.isEmpty()) {
      if (source.compare(master.name, Qt::CaseInsensitive) == 0 && has(master, name))
        s = &master;
      else if (source.compare(detail.name, Qt::CaseInsensitive) == 0 && has(detail, name))
        s = &detail;
    } else if (has(master, name)) {
      s = &master;
    } else if (has(detail, name)) {
      s = &detail;
    }
    if (!s)
      unknown(ref);
    DataSet *ds = s->dataSet;
    const int col = ds->fieldIndex(name);
    // The master is read at its current record. The detail is read at the band's row, and a row of
    // -1 or past the end gives a null value, which prints as nothing.
    const int r = s == &master ? ds->recNo() : row;
    const QVariant v = r >= 0 && r < ds->rowCount() ? ds->rowValue(r, col) : QVariant();
    return {v, ds->fields().at(col).kind};
  }

  // With decimals -1 the regional helper chooses two to four places; otherwise the amount is
  // written with exactly that many.
  static QString amountText(const Amount &a, int decimals) {
    if (decimals >= 0)
      return a.format(regionalLocale(), decimals);
    return frame::amountText(a);
  }

  // A null factor becomes a default-constructed Amount. An integer field is converted directly,
  // and any other kind must parse as an amount from its text; otherwise the error names the whole
  // expression, not the failing factor.
  static Amount asAmount(const QVariant &v, FieldKind kind, const QString &expr) {
    if (v.isNull())
      return {};
    if (kind == FieldKind::Integer)
      return Amount::fromInt(v.toLongLong());
    const auto a = Amount::parse(v.toString());
    if (!a)
      throw EReportError(QStringLiteral("Rapor ifadesi bir sayı değil: [%1]").arg(expr));
    return *a;
  }

  // The page marks are matched ignoring case and blanks. An expression containing "*" is a product
  // that starts at 1. In each factor a parsable number wins over a field, so a field whose name
  // parses as a number can't be multiplied. For example, miktar 3 times fiyat 2.5 gives 7.5,
  // written with two decimals when decimals is automatic.
  QString evaluate(const QString &expr, int decimals) const {
    const QString e = expr.trimmed();
    if (e.compare(QLatin1String("PAGE#"), Qt::CaseInsensitive) == 0)
      return QString(QChar(kPageMark));
    if (e.compare(QLatin1String("PAGES"), Qt::CaseInsensitive) == 0)
      return QString(QChar(kPagesMark));
    const QStringList factors = e.split(QLatin1Char('*'));
    if (factors.size() > 1) {
      Amount product = Amount::fromInt(1);
      for (const QString &f : factors) {
        const QString t = f.trimmed();
        if (const auto literal = Amount::parse(t)) {
          product = product * *literal;
          continue;
        }
        const auto [v, kind] = field(t);
        product = product * asAmount(v, kind, e);
      }
      return amountText(product, decimals);
    }
    const auto [v, kind] = field(e);
    // A NULL single field prints as nothing, whatever its kind.
    if (v.isNull())
      return {};
    switch (kind) {
    case FieldKind::Amount:
      return amountText(asAmount(v, kind, e), decimals);
    case FieldKind::Date:
      return v.toDate().toString(regionalDateFormat());
    case FieldKind::DateTime:
      // Hours and minutes are shown after the regional date; seconds are dropped.
      return v.toDateTime().toString(regionalDateFormat() + QStringLiteral(" HH:mm"));
    case FieldKind::Float:
      // QString::number always writes a dot and up to 15 significant digits, not the regional
      // form.
      return QString::number(v.toDouble(), 'g', 15);
    default:
      return v.toString();
    }
  }

  // The text is scanned one character at a time. "[[" writes a single "[", and any other "[" runs
  // to the next "]" as an expression. A "]" outside an expression is copied as it is, so "No:
  // [[x]" gives "No: [x]". An expression can't contain "]".
  QString fill(const QString &text, int decimals) const {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
      const QChar c = text.at(i);
      if (c != QLatin1Char('[')) {
        out += c;
        continue;
      }
      if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('[')) {
        out += c;
        ++i;
        continue;
      }
      const qsizetype close = text.indexOf(QLatin1Char(']'), i + 1);
      if (close < 0)
        throw EReportError(QStringLiteral("Rapor ifadesi kapanmamış: %1 (%2)").arg(text, tpl.fileName));
      out += evaluate(text.mid(i + 1, close - i - 1), decimals);
      i = close;
    }
    return out;
  }
};

// y is the current distance from the paper's top edge in mm. contentTop is where detail space
// starts once the title and header are placed. Paginator adds to the pages in out as bands are
// placed.
struct Paginator {
  const ReportTemplate &tpl;
  Filler &filler;
  PreparedReport out;
  double y = 0;
  double contentTop = 0;
  int firstRowOnPage = -1, lastRowOnPage = -1;

  // For example, a 297 mm page with a 15 mm bottom margin and a 6 mm footer leaves bands room down
  // to 276 mm.
  double bottomLimit() const {
    const ReportBand *f = tpl.band(BandKind::Footer);
    return tpl.pageSize.height() - tpl.marginBottom - (f ? f->height : 0);
  }

  // Setting filler.row first is what lets the band's expressions see this row. Items are shifted
  // by the left margin and the current y. The band advances y by its declared height, not by the
  // extent of its items.
  void place(const ReportBand &b, int row) {
    filler.row = row;
    PreparedPage &page = out.pages.last();
    for (const ReportItem &it : b.items) {
      PreparedItem p;
      p.kind = it.kind;
      p.rect = it.rect.translated(tpl.marginLeft, y);
      p.name = it.name;
      p.band = b.kind;
      p.fontFamily = tpl.fontFamily;
      p.fontSize = it.fontSize > 0 ? it.fontSize : tpl.fontSize;
      p.bold = it.bold;
      p.italic = it.italic;
      p.border = it.border;
      p.align = it.align;
      if (it.kind == ReportItem::Kind::Text)
        p.text = filler.fill(it.text, it.decimals);
      page.items << p;
    }
    y += b.height;
  }

  // The title goes only on the first page and the header on every page. Both see nextRow, the row
  // to be placed next, or -1 when there are no rows.
  void startPage(int nextRow) {
    out.pages << PreparedPage();
    y = tpl.marginTop;
    if (out.pages.size() == 1)
      if (const ReportBand *t = tpl.band(BandKind::Title))
        place(*t, nextRow);
    if (const ReportBand *h = tpl.band(BandKind::Header))
      place(*h, nextRow);
    contentTop = y;
    firstRowOnPage = lastRowOnPage = -1;
  }

  // The footer is pinned at bottomLimit however full the page is, and it sees the page's last
  // detail row. Without one, as on a page holding only a summary, it sees the fallback row.
  void finishPage(int fallbackRow) {
    if (const ReportBand *f = tpl.band(BandKind::Footer)) {
      y = bottomLimit();
      place(*f, lastRowOnPage >= 0 ? lastRowOnPage : fallbackRow);
    }
  }

  // Starts a new page when the band does not fit on this one (a band taller than a whole
  // page stands alone on its page).
  void makeRoom(double height, int row) {
    // The 1e-9 tolerance keeps rounding from breaking an exact fit: y 270 plus height 6 against a
    // limit of 276 still fits. The contentTop test stops an empty page from being closed again,
    // which would repeat forever.
    if (y + height > bottomLimit() + 1e-9 && y > contentTop + 1e-9) {
      finishPage(row);
      startPage(row);
    }
  }
};

// Replaces the page stand-ins once the pages are counted.
void numberPages(PreparedReport &r) {
  // Numbering waits until pagination ends so that PAGES gives the final count; page numbers start
  // at 1.
  const QString count = QString::number(r.pages.size());
  for (int p = 0; p < r.pages.size(); ++p)
    for (PreparedItem &it : r.pages[p].items) {
      it.text.replace(QChar(kPageMark), QString::number(p + 1));
      it.text.replace(QChar(kPagesMark), count);
    }
}

// ---------------------------------------------------------------- the print preview

void printAll(QPrinter &printer, const PreparedReport &report) {
  // If painting can't begin on this printer, nothing is printed and no error is raised.
  QPainter painter;
  if (!painter.begin(&printer))
    return;
  // Millimetres are converted to device pixels from the printer's resolution: at 1200 dpi that is
  // about 47.24 pixels per mm.
  const double dotsPerMm = printer.resolution() / 25.4;
  for (int i = 0; i < report.pages.size(); ++i) {
    if (i > 0)
      printer.newPage();
    paintPage(painter, report.pages[i], dotsPerMm);
  }
  painter.end();
}

// Full-page mode puts the origin at the paper's edge, so the template's margins are the only
// margins.
void setUp(QPrinter &printer, const PreparedReport &report) {
  printer.setPageSize(QPageSize(report.pageSize, QPageSize::Millimeter));
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setFullPage(true);
  printer.setDocName(report.title);
}

class PrintPreview final : public ReportPreview {
public:
  // The dialog repaints through paintRequested. Capturing report by reference holds because exec()
  // is modal and returns before preview does. The save action goes on the first toolbar found in
  // the dialog; with none, there is no saving. Each save prints the report again through a PDF
  // printer of its own.
  void preview(const PreparedReport &report) override {
    QPrinter printer(QPrinter::HighResolution);
    setUp(printer, report);
    QPrintPreviewDialog dlg(&printer, QApplication::activeWindow());
    dlg.setWindowTitle(report.title);
    QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, &dlg,
                     [&report](QPrinter *p) { printAll(*p, report); });
    // Saving: the prepared report as a PDF file.
    if (auto *bar = dlg.findChild<QToolBar *>()) {
      QAction *save = bar->addAction(QApplication::style()->standardIcon(QStyle::SP_DialogSaveButton),
                                     QStringLiteral("Kaydet"));
      QObject::connect(save, &QAction::triggered, &dlg, [&dlg, &report] {
        const QString file =
            QFileDialog::getSaveFileName(&dlg, QStringLiteral("Kaydet"), QString(), QStringLiteral("PDF (*.pdf)"));
        if (file.isEmpty())
          return;
        QPrinter pdf(QPrinter::HighResolution);
        setUp(pdf, report);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(file);
        printAll(pdf, report);
      });
    }
    dlg.exec();
  }
};

// The built-in preview. currentPreview, when set, points to a preview this file does not own.
PrintPreview printPreview;
ReportPreview *currentPreview = nullptr;

} // namespace

// ---------------------------------------------------------------- template

const ReportBand *ReportTemplate::band(BandKind kind) const {
  for (const ReportBand &b : bands)
    if (b.kind == kind)
      return &b;
  return nullptr;
}

// The whole template text is handed to the reader at once, before parsing starts.
ReportTemplate ReportTemplate::parse(const QByteArray &text, const QString &name) {
  Reader r;
  r.name = name;
  r.xml.addData(text);
  return r.report();
}

// The isFile check comes first, so a missing file and an unreadable one give different messages.
ReportTemplate ReportTemplate::load(const QString &fileName) {
  QFile f(fileName);
  if (!QFileInfo(fileName).isFile())
    throw EReportError(QStringLiteral("Rapor şablonu bulunamadı: %1").arg(fileName));
  if (!f.open(QIODevice::ReadOnly))
    throw EReportError(QStringLiteral("Rapor şablonu okunamadı: %1: %2").arg(fileName, f.errorString()));
  return parse(f.readAll(), fileName);
}

// ---------------------------------------------------------------- preparing

QStringList PreparedReport::texts() const {
  // Line items are skipped. Pages come in order, and within a page items come in the order placed.
  QStringList r;
  for (const PreparedPage &p : pages)
    for (const PreparedItem &it : p.items)
      if (it.kind == ReportItem::Kind::Text)
        r << it.text;
  return r;
}

QStringList PreparedReport::textsNamed(const QString &name) const {
  QStringList r;
  for (const PreparedPage &p : pages)
    for (const PreparedItem &it : p.items)
      if (it.kind == ReportItem::Kind::Text && it.name == name)
        r << it.text;
  return r;
}

// rows is 0 when the detail has no dataset or it is inactive. Then the title and header see row
// -1, the detail band is never placed, and the summary and last footer see row -1 as well.
PreparedReport prepareReport(const ReportTemplate &t, const ReportSource &master, const ReportSource &detail) {
  Filler filler{t, master, detail};
  Paginator pg{t, filler, {}};
  pg.out.title = t.title;
  pg.out.pageSize = t.pageSize;
  DataSet *ds = detail.dataSet;
  const int rows = ds && ds->active() ? ds->rowCount() : 0;
  // Row 0 is passed so that the title and the first header see the first row.
  pg.startPage(rows > 0 ? 0 : -1);
  if (const ReportBand *d = t.band(BandKind::Detail)) {
    for (int r = 0; r < rows; ++r) {
      pg.makeRoom(d->height, r);
      if (pg.firstRowOnPage < 0)
        pg.firstRowOnPage = r;
      pg.lastRowOnPage = r;
      pg.place(*d, r);
    }
  }
  const int last = rows - 1;
  // The summary sees the last row, and makeRoom may move it to a new page of its own.
  if (const ReportBand *s = t.band(BandKind::Summary)) {
    pg.makeRoom(s->height, last);
    pg.place(*s, last);
  }
  pg.finishPage(last);
  numberPages(pg.out);
  return pg.out;
}

void paintPage(QPainter &painter, const PreparedPage &page, double dotsPerMm) {
  painter.save();
  // The pen is 0.2 mm wide but at least one device pixel, so lines stay visible at low resolution.
  painter.setPen(QPen(Qt::black, qMax(1.0, 0.2 * dotsPerMm)));
  for (const PreparedItem &it : page.items) {
    const QRectF r(it.rect.left() * dotsPerMm, it.rect.top() * dotsPerMm, it.rect.width() * dotsPerMm,
                   it.rect.height() * dotsPerMm);
    // A line runs from the rectangle's top left to its bottom right. Since Reader rejects negative
    // lengths, a line can only go right and down; height 0 gives a horizontal line.
    if (it.kind == ReportItem::Kind::Line) {
      painter.drawLine(r.topLeft(), r.bottomRight());
      continue;
    }
    // An empty family falls back to the application's font, with the item's point size, weight and
    // slant applied.
    QFont font = it.fontFamily.isEmpty() ? QApplication::font() : QFont(it.fontFamily);
    font.setPointSizeF(it.fontSize);
    font.setBold(it.bold);
    font.setItalic(it.italic);
    painter.setFont(font);
    if (it.border)
      painter.drawRect(r);
    // A bordered text is inset 0.7 mm on the left and right so it doesn't touch its border.
    const double pad = it.border ? 0.7 * dotsPerMm : 0;
    // Texts start at the top of their box, so that a value of several lines begins on the line
    // of its label.
    painter.drawText(r.adjusted(pad, 0, -pad, 0), int(it.align | Qt::AlignTop | Qt::TextWordWrap), it.text);
  }
  painter.restore();
}

ReportPreview &reportPreview() { return currentPreview ? *currentPreview : printPreview; }
void setReportPreview(ReportPreview *p) { currentPreview = p; }

// ---------------------------------------------------------------- component

Report::Report(QObject *parent, const QString &objectName) : QObject(parent) { setObjectName(objectName); }

// loaded_ is cleared first, so a failed load makes prepareReport refuse, even though template_
// still holds the earlier template.
void Report::loadFromFile(const QString &fileName) {
  loaded_ = false;
  template_ = ReportTemplate::load(fileName);
  loaded_ = true;
}

void Report::prepareReport(const ReportSource &master, const ReportSource &detail) {
  if (!loaded_)
    throw EReportError(QStringLiteral("%1: rapor şablonu yüklenmedi").arg(objectName()));
  // The component's title replaces the template's, so the preview window shows title_.
  prepared_ = frame::prepareReport(template_, master, detail);
  prepared_.title = title_;
}

// Shows whatever was prepared last: an empty report if prepareReport was never called.
void Report::showPreparedReport() { reportPreview().preview(prepared_); }

} // namespace frame
