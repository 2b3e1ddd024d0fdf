/*
 * Turns a line of text into one shape made of straight strokes. A character is looked up as a
 * string of digit pairs, the pairs become points on a grid inside its column, and a space in the
 * string begins a new stroke. The finished distance function holds its own copy of the strokes, so
 * the text need not outlive the call.
 */
#include <algorithm>
#include <array>

#include "art/paint/shape.h"

namespace art::paint {
namespace {

/// Strokes are parted by spaces; each pair of digits is a point on a grid 4 wide and 6 high.
constexpr std::array<std::string_view, 26> capitals{"062046 1434",
                                                    "003041423303 3344453606 0006",
                                                    "4130100105163645",
                                                    "00304145360600",
                                                    "40000646 0333",
                                                    "400006 0333",
                                                    "41301001051636454323",
                                                    "0006 4046 0343",
                                                    "2026 1030 1636",
                                                    "3035261605",
                                                    "0006 400346",
                                                    "000646",
                                                    "0600244046",
                                                    "06004640",
                                                    "100105163645413010",
                                                    "06003041423303",
                                                    "100105163645413010 2446",
                                                    "06003041423303 2346",
                                                    "413010010213334445361605",
                                                    "0040 2026",
                                                    "000516364540",
                                                    "002640",
                                                    "0016223640",
                                                    "0046 4006",
                                                    "002340 2326",
                                                    "00400646"};
constexpr std::array<std::string_view, 10> digits{
    "100105163645413010",          "112026",   "01103041420646",
    "01103041423323 334445361605", "36300444", "400002324345361605",
    "30100105163645443303",        "004016",   "13020110304142331304051636454433",
    "16364541301001021343"};

// Only A to Z and 0 to 9 index a table, by their offset from the first of the run: 'C' takes entry
// 2. Lower case is not converted and falls to the last value.
std::string_view strokesOf(char letter) {
    if (letter >= 'A' && letter <= 'Z') return capitals[letter - 'A'];
    return letter >= '0' && letter <= '9' ? digits[letter - '0'] : "";
}

}  // namespace

Shape lettering(std::string_view text, Vec2 centre, float height, float strokeWidth) {
    // Six steps make a column: four for the grid and one clear on either side. At a height of 7 a
    // column is 6 wide, so two letters reach 6 to either side of the centre.
    const Vec2 step(height / 7, height / 6);
    const float advance = step.x * 6;
    const Vec2 half(advance * float(text.size()) / 2, height / 2), origin = centre - half;

    std::vector<std::vector<Shape>> letters(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Vec2 corner = origin + Vec2(advance * float(i) + step.x, 0);
        for (std::string_view rest = strokesOf(text[i]); !rest.empty();) {
            Points points;
            // Takes two digits at a time, so a stroke must hold an even number of them.
            for (; !rest.empty() && rest[0] != ' '; rest.remove_prefix(2)) {
                points.push_back(corner + step * Vec2(rest[0] - '0', rest[1] - '0'));
            }
            // Steps over the space that ended the stroke; without this the next round would make
            // no progress.
            if (!rest.empty()) rest.remove_prefix(1);
            letters[i].push_back(line(points, strokeWidth));
        }
    }
    return {origin - strokeWidth, centre + half + strokeWidth, [=](Vec2 p) {
                // Only the column under the point is searched, and points beyond either end use
                // the outermost one, so the text needs at least one character. Half a stroke's
                // width must fit in the clear step, or the stroke is cut off at the column's
                // border.
                float nearest = 1e9f;
                for (const Shape& stroke :
                     letters[std::clamp(int((p.x - origin.x) / advance), 0, int(letters.size()) - 1)]) {
                    nearest = std::min(nearest, stroke.distance(p));
                }
                return nearest;
            }};
}

}  // namespace art::paint
