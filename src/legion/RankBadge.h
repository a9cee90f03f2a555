// A ranking row's place: the medal of the top three with their rank under it, or the rank alone,
// in the digits of the rank file that suit its size.
#pragma once

class AniFileData;
namespace engine {
class Node;
}

// On a row's plate, measured from its top-left corner.
void CreateRankNumber(engine::Node* row, const AniFileData* rank_file, int rank);
