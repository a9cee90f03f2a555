// The functions that make every text on screen, from a position and a TextStyle.
// "Sv" ones make a fitted label and honour the style's `fit` and `valign`; the others ignore both.
#pragma once

#include <string_view>

#include "Common/Widgets/SvLabelTTF.h"
#include "Common/Widgets/TextStyle.h"
#include "animation/SpriteFunctions.h"

// At a point of the canvas, owned by `layer`.
engine::Label* CreateLabelEx(engine::Node* layer, std::string_view text, Point at,
                             const TextStyle& style);
SvLabelTTF* CreateSvLabelEx(engine::Node* layer, std::string_view text, Point at,
                            const TextStyle& style);

// At a point of the canvas, not yet attached. The second fits only a text that is too wide.
engine::RefPtr<engine::Label> CreateLabelEx2(std::string_view text, Point at,
                                             const TextStyle& style);
engine::RefPtr<SvLabelTTF> CreateSvLabelEx2(std::string_view text, Point at,
                                            const TextStyle& style);
// Neither placed nor fitted.
engine::RefPtr<SvLabelTTF> _CreateSvLabelEx(std::string_view text, const TextStyle& style);

// On a sprite, measured from its top-left corner or its frame's origin. They return the width
// that the text covers, for placing what follows it.
int SpriteAddText(engine::Node* parent, std::string_view text, Point at, const TextStyle& style);
int SpriteAddSvLabeTTF(engine::Node* parent, std::string_view text, Point at,
                       const TextStyle& style);
// Fits only a text that is too wide.
int CreateSvLabelOnSprite(engine::Node* parent, std::string_view text, Point at,
                          const TextStyle& style);
// Bold, inside a 2-point rim of another colour.
int SpriteAddTextStroke(engine::Node* parent, std::string_view text, Point at,
                        const TextStyle& style, Color rim = palette::kBlack);
int SpriteAddSvLabelTTFStroke(engine::Node* parent, std::string_view text, Point at,
                              const TextStyle& style, Color rim = palette::kBlack);

// On a frame sprite. A `fit` without height scales the line down to its width instead of wrapping.
SvLabelTTF* CreateSvLabelExSpr(engine::Node* sprite, std::string_view text, Point at,
                               const TextStyle& style);

inline void SpriteAddLabel(engine::Node* parent, engine::RefPtr<engine::Node> label, Point at,
                           ChildZ z = {}) {
  SpriteAddNode(parent, std::move(label), at, z);
}

// FitRect, returning the width that the text covers: fitting makes the label as wide as the box.
int FitAndMeasure(SvLabelTTF& label, Size fit);
// The anchor that puts the aligned edge, or the middle, of a text on its position.
engine::Vec2 TextAnchor(Align align, VAlign valign);

// Fades one node.
void LabelChangeAlphaTo(engine::Node* node, int opacity, Timing timing);
// Fades a node and everything below it.
void FadeInOutChild(engine::Node* node, bool fade_in, Timing timing);
