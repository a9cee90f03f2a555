// Fills a message of any type with made-up values, for tests and benchmarks of the codecs.
// No two numbers or texts are alike, so a value that lands in the wrong field shows.
#pragma once

#include "messages/Schema.h"

namespace messages {

// Gives every field, at every depth, a value other than its default. The flags stay as they are.
void FillWithSamples(RecordRef record, size_t list_length);

}  // namespace messages
