#pragma once
// Takes the place of the print preview while a test runs: keeps each prepared report that a
// window would have shown.
#include <QList>

#include "frame/report.h"

class ReportCapture : public frame::ReportPreview {
public:
  ReportCapture() { frame::setReportPreview(this); }
  ~ReportCapture() override { frame::setReportPreview(nullptr); }
  void preview(const frame::PreparedReport &report) override { reports.append(report); }
  QList<frame::PreparedReport> reports;
};
