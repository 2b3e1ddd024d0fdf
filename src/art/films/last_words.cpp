/*
 * Paints the three closing cards through one recipe, which differs only in its name and its two
 * lines of text.
 */
#include "art/films/last_words.h"

#include "art/interface/typeface.h"
#include "art/interface/worn_paint.h"

namespace art::films {
namespace {

// The lambda copies the views and not their characters, so pass text that outlives the recipe, as
// the literals below do.
platform::TextureRecipe card(const std::string& name, std::string_view title, std::string_view line) {
    return {"film/" + name, [=](const platform::Workshop& workshop) {
                constexpr paint::Size size{1152, 384};
                const paint::Field marks =
                    max(typed(workshop, size, title, {.size = 150, .at = {576, 190}, .unevenness = 0.8f}),
                        typed(workshop, size, line, {.size = 42, .at = {576, 286}, .unevenness = 0.3f}));
                // The blurred lettering gives a soft patch behind the words, at no more than 0.6.
                return wornPaint(marks, paint::ramp(0, 0.3f, marks.blurred(12)) * 0.6f, 5, 0.4f);
            }};
}

}  // namespace

platform::TextureRecipe gameOverCard() {
    return card("game_over", "GAME OVER", "The house is quiet again.");
}

platform::TextureRecipe theEndCard() {
    return card("the_end", "THE END", "You got out. She knows your face.");
}

platform::TextureRecipe practiceEndCard() {
    return card("practice_end", "THE END", "You got out. Next time she will be home.");
}

}  // namespace art::films
