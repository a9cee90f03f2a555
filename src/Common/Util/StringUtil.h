// Conversions between texts and numbers, and small operations on texts and paths.
// Formatting is in StringFormat.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace SARVOTH::StringUtil {

std::string ToString(bool value);  // "true" or "false"
std::string ToString(int value);
std::string ToString(long value);
std::string ToString(long long value);
std::string ToString(float value);  // Always six decimals.

// The decimal number that the text starts with, after white space and a sign; 0 without one.
// A number beyond the range of int gives the nearest limit.
int ToNum(std::string_view text);

// As ToNum, ignoring thousands separators: "1,234" is 1234.
int ToNumSafe(std::string_view text);

// As ToNum for a real number, whose decimal mark is "." in every locale.
float ToFloat(std::string_view text);

// True for "true", "TRUE" and "1" only.
bool ToBool(std::string_view text);

// Replaces every occurrence, and returns whether there was one.
bool ReplaceString(std::string& text, std::string_view from, std::string_view to);

// Whether the text is well-formed UTF-8 with no control character but tab and the line ends.
bool IsUTF8Encode(std::string_view text);
bool IsUTF8Encode(const char* text);  // False for null.

// The lines of a text file, after its byte order mark. A carriage return stays in its line.
std::vector<std::string_view> NonEmptyLines(std::string_view file);

// The text before its last ".", or all of it when it has none.
std::string_view WithoutExtension(std::string_view name);

// A path with a "." anywhere is taken to end in a file name, and is cut after its last separator.
std::string_view WithoutFileName(std::string_view path);

// Makes the directories of WithoutFileName(path); makes those above `path`.
// Both return whether the last directory was newly made.
bool SvCreateDirectory(std::string_view path);
bool SvCreateDirectoryParent(std::string_view path);

}  // namespace SARVOTH::StringUtil
