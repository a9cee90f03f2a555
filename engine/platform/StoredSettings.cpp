#include "engine/platform/StoredSettings.h"

#include <tinyxml2.h>

#include <map>
#include <mutex>
#include <optional>

#include "engine/platform/FileSystem.h"
#include "engine/platform/GuardedFile.h"
#include "engine/platform/PropertyList.h"

namespace engine {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

std::mutex g_mutex;
std::string g_path;  // The file that g_values came from.
Values g_values;

GuardedFile File() {
  return {g_path, FileSystem::DirectoryOf(g_path).append(StoredSettings::kLastGoodFileName),
          FileMode::Private};
}

Values& LoadedValues() {
  std::string path = FileSystem::GetWritablePath().append(StoredSettings::kFileName);
  if (path == g_path) return g_values;

  g_path = std::move(path);
  g_values.clear();
  if (const std::optional<PropertyList> stored = File().Read(&PropertyList::Parse)) {
    for (const PropertyList& entry : stored->GetItems()) {
      g_values[entry.GetKey()] = entry.AsString();
    }
  }
  return g_values;
}

void PrintElement(tinyxml2::XMLPrinter& printer, const char* tag, const std::string& text) {
  printer.OpenElement(tag);
  printer.PushText(text.c_str());
  printer.CloseElement();
}

}  // namespace

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) {
  const std::lock_guard lock(g_mutex);
  const Values& values = LoadedValues();
  const auto entry = values.find(key);
  return entry == values.end() ? std::string(fallback) : entry->second;
}

bool StoredSettings::GetBool(std::string_view key, bool fallback) {
  return GetString(key, fallback ? "true" : "false") == "true";
}

void StoredSettings::SetString(std::string_view key, std::string_view value) {
  const std::lock_guard lock(g_mutex);
  LoadedValues()[std::string(key)] = value;
}

void StoredSettings::SetBool(std::string_view key, bool value) {
  SetString(key, value ? "true" : "false");
}

bool StoredSettings::Flush() {
  const std::lock_guard lock(g_mutex);
  tinyxml2::XMLPrinter printer;
  printer.OpenElement("plist");
  printer.OpenElement("dict");
  for (const auto& [key, value] : LoadedValues()) {
    PrintElement(printer, "key", key);
    PrintElement(printer, "string", value);
  }
  printer.CloseElement();
  printer.CloseElement();
  return File().Write(printer.CStr());
}

void StoredSettings::Shutdown() {
  const std::lock_guard lock(g_mutex);
  g_path.clear();
  g_values.clear();
}

}  // namespace engine
