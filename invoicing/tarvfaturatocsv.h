#pragma once
// "Fatura Hareketlerini Dışa Aktarma": writes the current-account movements of a date range
// into faturalartotext.csv in a folder the operator picks.
#include <QLabel>
#include <QPushButton>

#include "frame/connection.h"
#include "frame/csvexporter.h"
#include "frame/dataset.h"
#include "frame/query.h"
#include "frame/dbcontrols.h"
#include "frame/directoryedit.h"
#include "frame/window.h"

class Tfaturahareketlericsvaktar : public frame::Window {
  Q_OBJECT
public:
  explicit Tfaturahareketlericsvaktar(QWidget *parent = nullptr);

  // The file written into the chosen folder.
  static constexpr const char *kFileName = "faturalartotext.csv";
  // Movements read per statement; the export reads the range page by page.
  static constexpr int kPageSize = 1000;
  // The statement that reads a page of the range: the first page (the two dates bound), or the
  // page after a movement (the two dates, then that movement's date twice and its key). Pages
  // go in date order, then key order, along the index on both.
  static QString pageStatement(bool first);

  frame::Connection *connection;
  frame::ReadOnlyQuery *movements;        // one page of the range's movements
  frame::CsvExporter *exporter;           // writes the pages into the file
  QLabel *fromDateLabel, *toDateLabel, *folderLabel;
  frame::DateEdit *fromDateBox;           // "Başlangıç Tarihi"
  frame::DateEdit *toDateBox;             // "Bitiş Tarihi"
  frame::DirectoryEdit *folderBox;        // "Hangi Dizine Kayıt Edilecek"
  QPushButton *exportButton;              // "Aktar"
  QPushButton *closeButton;               // "&Close"

  void exportMovements();

private:
  void writeFile();
};
