#pragma once
// The report engine: a template file describes a page and its bands; preparing it with a
// master record and a detail dataset gives the pages, which a preview shows and prints.
//
// Template files are XML ("Tarvolo report", extension .lrf). Lengths are millimetres.
//
//   <report title="..." page-width="210" page-height="297"
//           margin-left="15" margin-top="15" margin-right="15" margin-bottom="15"
//           font-family="DejaVu Sans" font-size="9">
//     <band type="title" height="60">      once, at the top of the first page
//     <band type="header" height="8">      at the top of every page (below the title)
//     <band type="detail" height="6">      once per row of the detail dataset
//     <band type="summary" height="30">    once, after the last detail band
//     <band type="footer" height="6">      at the bottom of every page
//   Inside a band, positions are relative to the band's top left corner:
//     <text left="0" top="0" width="80" height="5" size="9" bold="true" italic="false"
//           align="left|center|right" border="false" decimals="auto|0..4" name="...">
//       Fatura No: [faturano]
//     </text>
//     <line left="0" top="5" width="180" height="0" />   a line from (left, top) to
//                                                        (left + width, top + height)
//
// In a text, each "[...]" is an expression ("[[" stands for "["):
//   [field] or [source.field]   a field of the master record or of the detail dataset's row;
//                               an unqualified name is looked for in the master record first
//   [a * b * ...]               the product of fields and numbers, as an amount
//   [PAGE#], [PAGES]            the page number and the number of pages
// Amounts and dates are written in the regional form (Turkish: 1.234,56 and dd.MM.yyyy), an
// amount with `decimals` places ("auto": two, or up to four where the amount has more), a NULL
// as nothing. A text starts at the top of its box. Outside the detail band the
// detail's fields are those of a row near the band: the title sees the first row, a page's
// header the first row on that page, a page's footer the last row on it, the summary the last.
#include <QList>
#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>

#include "frame/errors.h"

class QPainter;

namespace frame {

class DataSet;

// A template that cannot be found, read or understood, or an expression that names no field.
class EReportError : public Error {
public:
  using Error::Error;
  QString className() const override { return QStringLiteral("EReportError"); }
};

enum class BandKind { Title, Header, Detail, Summary, Footer };

struct ReportItem {
  enum class Kind { Text, Line };
  Kind kind = Kind::Text;
  QRectF rect;              // within the band, in mm
  QString text;             // with its expressions
  QString name;             // optional, for finding the item in a prepared page
  double fontSize = 0;      // 0: the report's size
  bool bold = false;
  bool italic = false;
  bool border = false;
  Qt::Alignment align = Qt::AlignLeft;
  int decimals = -1;        // -1: auto
};

struct ReportBand {
  BandKind kind = BandKind::Detail;
  double height = 0;
  QVector<ReportItem> items;
};

struct ReportTemplate {
  QString fileName;
  QString title;
  QSizeF pageSize{210, 297};
  double marginLeft = 15, marginTop = 15, marginRight = 15, marginBottom = 15;
  QString fontFamily;
  double fontSize = 9;
  QVector<ReportBand> bands;

  const ReportBand *band(BandKind kind) const;

  // Reads a template file. Throws EReportError naming the file when it is missing, cannot be
  // read or is not a valid template.
  static ReportTemplate load(const QString &fileName);
  // Reads a template from its text; `name` is used in error messages.
  static ReportTemplate parse(const QByteArray &text, const QString &name);
};

// A dataset the report reads, under the name the template uses for it.
struct ReportSource {
  QString name;
  DataSet *dataSet = nullptr;
};

struct PreparedItem {
  ReportItem::Kind kind = ReportItem::Kind::Text;
  QRectF rect;              // on the page, in mm
  QString text;             // with the expressions' values
  QString name;
  BandKind band = BandKind::Detail;
  double fontSize = 9;
  QString fontFamily;
  bool bold = false, italic = false, border = false;
  Qt::Alignment align = Qt::AlignLeft;
};

struct PreparedPage {
  QVector<PreparedItem> items;
};

struct PreparedReport {
  QString title;
  QSizeF pageSize{210, 297};
  QVector<PreparedPage> pages;

  // The texts of every page, in the order they were placed.
  QStringList texts() const;
  // The texts of the items with this name, in the order they were placed.
  QStringList textsNamed(const QString &name) const;
};

// Fills the template's bands from the master's current record and the detail's rows (the
// detail may be null: then one pass over the bands without rows) and breaks them into pages.
// Throws EReportError for an expression that names no field.
PreparedReport prepareReport(const ReportTemplate &t, const ReportSource &master, const ReportSource &detail);

// Draws one prepared page with `dotsPerMm` device pixels per millimetre.
void paintPage(QPainter &painter, const PreparedPage &page, double dotsPerMm);

// Shows a prepared report. The program installs the print preview; tests install their own,
// which receives the prepared pages instead of showing a window.
class ReportPreview {
public:
  virtual ~ReportPreview() = default;
  virtual void preview(const PreparedReport &report) = 0;
};
// The preview in use: the print preview dialog until another is installed.
ReportPreview &reportPreview();
// Installs a preview (not owned); nullptr restores the print preview dialog.
void setReportPreview(ReportPreview *p);

// The report component of a window: loads a template, prepares it and shows it.
class Report : public QObject {
  Q_OBJECT
public:
  Report(QObject *parent, const QString &objectName = QStringLiteral("report"));

  // The title of the preview window; "Rapor" unless set.
  QString title() const { return title_; }
  void setTitle(const QString &t) { title_ = t; }

  // Throws EReportError when the file is missing, unreadable or not a template.
  void loadFromFile(const QString &fileName);
  const ReportTemplate &reportTemplate() const { return template_; }
  // Throws EReportError when no template was loaded or an expression names no field.
  void prepareReport(const ReportSource &master, const ReportSource &detail);
  const PreparedReport &prepared() const { return prepared_; }
  // Shows the prepared report in the preview; returns when the preview is closed.
  void showPreparedReport();

private:
  QString title_ = QStringLiteral("Rapor");
  ReportTemplate template_;
  bool loaded_ = false;
  PreparedReport prepared_;
};

} // namespace frame
