#pragma once
// "Radius Servers": the table editor of the RADIUS servers and of how to reach the SQL
// database that holds each server's accounts.
#include "core/tableeditor.h"

class Tradiuservers : public core::TableEditorForm {
  Q_OBJECT
public:
  explicit Tradiuservers(QWidget *parent = nullptr);
};
