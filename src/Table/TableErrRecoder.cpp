#include "Table/TableErrRecoder.h"

#include "Common/Util/StringFormat.h"

void TableErrRecoder::AddErrMessage(std::string_view file_label, ERR_TYPE::Enum kind,
                                    std::string_view detail) {
  const char* kind_name = ERR_TYPE2StringSafe(kind, "Undefined ErrType");
  log_.AddLogMessage(StringFormat("%s : [%s] %s", file_label, kind_name, detail));
}
