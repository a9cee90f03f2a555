/*
 * Lines gather in memory while recording is on, and each print rewrites the named file with all of
 * them.
 */
#include "File/SvLogRecoder.h"

#include "File/XeStreamFile.h"

void SvLogRecoder::On(std::string_view log_name) {
  on_ = true;
  log_name_ = log_name;
}

void SvLogRecoder::AddLogMessage(std::string_view line) {
  if (on_) buffer_.append(line).append("\n");
}

void SvLogRecoder::Print() const {
  if (on_) WriteWholeFile(kReportDirectory + log_name_, buffer_, FILEDATATYPE::Binary);
}
