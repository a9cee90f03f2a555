/*
 * Judges success by the result code alone, not by `status`.
 */
#include "Network/Response.h"

#include "messages/Constants.h"

bool ResponseContainer::IsOk() const { return result_code == g_api_constants.STATUS_SUCCESS; }
