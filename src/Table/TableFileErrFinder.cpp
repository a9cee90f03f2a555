/*
 * Formats a report line for a table cell whose named file cannot be found, and writes a table's
 * lines to a report named after that table.
 */
#include "Table/TableFileErrFinder.h"

#include "Common/Settings/SvPathGetter.h"
#include "Common/Util/StringFormat.h"
#include "Common/Util/StringUtil.h"
#include "File/SvLogRecoder.h"
#include "File/XeStreamFile.h"

std::string TableFileErrFinder::FindImage(std::string_view cell, std::string_view column_name,
                                          int line) {
  const SvPathGetter* paths = SvPathGetter::Get();
  // Without an SvPathGetter no file can be looked up, so a filled cell is then reported as well.
  if (cell.empty() || (paths && paths->IsFile(cell))) return {};
  return StringFormat(" [ Line : %d ]  [ Param : %s ]  [ Cant not Find File : %s ] \n", line,
                      column_name, cell);
}

void TableFileErrFinder::WriteReport(std::string_view table_path, std::string_view report) {
  if (report.empty()) return;
  // Without a slash, npos + 1 wraps to 0 and keeps the whole path.
  const std::string_view file_name = table_path.substr(table_path.rfind('/') + 1);
  const std::string_view table_name = SARVOTH::StringUtil::WithoutExtension(file_name);
  WriteWholeFile(StringFormat("%s%s.Err", kReportDirectory, table_name),
                 StringFormat("\n\n<< FILE : %s  >>\n%s", table_path, report), FILEDATATYPE::Text);
}
