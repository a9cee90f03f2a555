// One ".any" file laid out: its images packed onto sheets, and its frames as cuts of those.
// Laying out paints nothing, so it is cheap enough to do for every file on every run.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Sources.h"

namespace pack {

class AnimationFile {
 public:
  // `animation` must outlive the object.
  AnimationFile(const std::string& resource, const Animation& animation);

  std::string Encode() const;
  // This file's lines of captions.tsv.
  std::string Captions() const;

  size_t SheetCount() const { return sheets_.size(); }
  std::string SheetResource(size_t sheet) const;
  // Differs whenever the sheet's pixels would.
  std::string SheetRecipe(size_t sheet) const;
  Canvas PaintSheet(size_t sheet) const;

 private:
  struct Image {
    Look look;
    size_t sheet = 0;
    int x = 0, y = 0;
  };
  struct Sheet {
    int width = 0, height = 0;
    std::vector<const Image*> images;
  };
  // A horizontal strip of an image, and where it goes in the frame.
  struct Cut {
    const Image* image;
    int top, height;
    int x, y;
    double scale_x, scale_y;
  };

  std::vector<Cut> _CutsOf(const Part& part) const;
  void _PackSheets();
  void _EncodeFrame(std::string& bytes, const Drawing& frame) const;

  std::string name_;  // Without the extension.
  const Animation& animation_;
  std::map<std::string, Image> images_;
  std::vector<Sheet> sheets_;
};

// A line of the index of parts: where the part lies in its sheet, what it shows and what it is
// for, and the emoji painted in it (`marks`, in the cut's own pixels).
std::string CaptionLine(const std::string& picture, Box cut, const std::string& id,
                        std::string caption, const std::string& role,
                        const std::vector<Box>& marks);

}  // namespace pack
