// Decides where resources are looked up (downloaded before packaged, build type before language)
// and builds the file names of icons and card pictures, falling back to a "not found" picture.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Util/Singleton.h"

inline constexpr char kNotFoundImage[] = "Common/NotFound.png";

// A hero's three special-art marks. Any one of them selects the special picture of the card.
struct CardArtMarks {
  bool first = false;
  bool second = false;
  bool third = false;
};

class SvPathGetter : public Sv::Singleton<SvPathGetter> {
 public:
  // Starts with the packaged resources only.
  SvPathGetter();
  ~SvPathGetter() override;

  // Rebuilds the roots for the current language, downloaded resources included.
  void ResetPaths();
  // Asks the next loading screen, through AutoReset, to rebuild the roots.
  void RequestReset() { reset_pending_ = true; }
  void AutoReset();

  // Empty when no root has the file. Names are often made from server text, so one that is
  // absolute or has a ".." component is never found.
  std::string GetFullPath(std::string_view name) const;
  bool IsFile(std::string_view name) const { return !GetFullPath(name).empty(); }
  bool IsFileFullPath(std::string_view name) const { return IsFile(name); }

  void AddResourcePath(std::string_view path);
  void AddWriteablePath(std::string_view path);

  const std::vector<std::string>& roots() const { return roots_; }
  // Empty until the first ResetPaths.
  const std::string& GetWritablePath() const { return writable_path_; }

  // These take a name without extension and return a relative name, or kNotFoundImage.
  std::string GetEquipIconFileName(std::string_view name) const;
  std::string GetSkillIcon(std::string_view name) const;
  std::string GetSkillFileName(std::string_view name) const;  // Falls back to a generic skill.
  std::string GetItemIconFileName(std::string_view name) const;
  std::string GetCrytexIconName(std::string_view name) const;
  std::string GetShopBanner(std::string_view name) const;
  std::string GetTacticsIcon(std::string_view name) const;
  std::string GetImageName(std::string_view folder, std::string_view name) const;
  // Whether a name that the server sends may stand for one file of a folder: not empty, with no
  // separator and no "..".
  static bool IsBareName(std::string_view name);

  std::string GetCardFileName(std::string_view card, CardArtMarks marks = {}) const;
  std::string GetCardFileName_Thumb(std::string_view card, CardArtMarks marks = {}) const;
  std::string GetCardFileName_Mid(std::string_view card, CardArtMarks marks = {}) const;
  std::string GetCardFileName_Battle(std::string_view card, CardArtMarks marks = {}) const;
  std::string GetCardFileName_Battle_WorldBoss(std::string_view card) const;
  bool IsCardFileName_Battle_WorldBoss(std::string_view card) const;
  std::string GetCardFrameFileName(std::string_view grade, bool battle = false) const;

  // The first of `stem` + extension that exists, or an empty text.
  std::string FindFile(std::string_view stem,
                       std::initializer_list<std::string_view> extensions) const;

 private:
  enum class Roots { PackagedOnly, All };

  void _RegistPaths(Roots which);
  std::string _FindIcon(std::string_view folder, std::string_view name,
                        std::initializer_list<std::string_view> extensions) const;
  std::string _FindPicture(std::string_view stem) const;
  std::string _FindCard(std::string_view folder, std::string_view prefix, std::string_view card,
                        bool special) const;
  std::string _FindCardOrPlain(std::string_view folder, std::string_view prefix,
                               std::string_view card, CardArtMarks marks) const;

  std::vector<std::string> roots_;
  std::string writable_path_;
  bool reset_pending_ = false;
};
