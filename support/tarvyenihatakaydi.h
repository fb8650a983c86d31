#pragma once
// "Yeni Destek Kaydı": records support calls (rows of tarvhatalistesi) of the customer chosen
// with the customer search. The window opens on a new, empty record; before every post the
// record gets the picked date, the chosen customer and the state "Aktif".
#include <QLabel>
#include <QPushButton>

#include "customers/customerwindow.h"
#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/table.h"
#include "frame/query.h"
#include "frame/dbcontrols.h"
#include "frame/dbgrid.h"
#include "frame/dbnavigator.h"

class Tyenihatakaydi : public CustomerWindow {
  Q_OBJECT
public:
  explicit Tyenihatakaydi(QWidget *parent = nullptr);

  frame::Connection *connection;
  frame::Table *records;                      // tarvhatalistesi: the record being entered
  frame::Table *callTypes;                    // tarvhataturleri, list of the type lookup
  frame::Table *users;                        // tarvusers, list of the responsible-person lookup
  QLabel *dateLabel;                          // "Tarih :"
  frame::DateEdit *dateBox;
  QLabel *callTypeLabel;                      // "Hata Türü :"
  frame::DBLookupComboBox *callTypeCombo;
  QLabel *responsibleLabel;                   // "Sorumlu :"
  frame::DBLookupComboBox *responsibleCombo;
  QLabel *customerNoteLabel;                  // "Müşteri Notu :"
  frame::DBMemo *customerNoteMemo;
  QLabel *descriptionLabel;                   // "Açıklama :"
  frame::DBMemo *descriptionMemo;
  frame::DBNavigator *navigator;
  QPushButton *closeButton;                   // "&Close"

  // Before every post: the picked date (today where none is), the chosen customer, "Aktif".
  void stampRecord(frame::DataSet &ds);
  // Inside the write of a record: refuses it where the customer, or the operator named as
  // responsible, has been deleted by another operator since the lists were read.
  void requireChosenRows(frame::DataSet &ds);
  // Disconnects; a record not yet posted is dropped.
  void closeConnection();

protected:
  void FormShow() override;
  void closeEvent(QCloseEvent *e) override;

private:
  // The steps that build the window, in the order Tab walks what they create.
  void createDataSets();       // the record, the customer search, the two lookup lists
  void createRecordControls(); // the date, type, responsible person, note and description
  void layOut();
};
