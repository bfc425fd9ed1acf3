// The music: for each place its theme, and seven intros that play a short sting before the theme.
#pragma once

#include "data/lib/prelude.h"

namespace kalira {

// A Name is a view that owns no text. These view string literals, which live as long as the
// program, so a copy of one can be kept without a thought for its lifetime. Being inline, each is
// one object for all the files that include the header.
inline constexpr Name PLAYLIST_CARLOS_RESTAURANT = "carlos_restaurant";
// An intro's name is its theme's name, the sting and "_intro": "carlos_restaurant" with "_sad" and
// "_intro" gives "carlos_restaurant_sad_intro". Nothing in the code ties the two together, so a
// theme that is renamed needs its seven intros renamed by hand.
inline constexpr Name PLAYLIST_CARLOS_RESTAURANT_QUESTION_MARK_INTRO =
    "carlos_restaurant_question_mark_intro";
inline constexpr Name PLAYLIST_CARLOS_RESTAURANT_INTRIGUE_INTRO =
    "carlos_restaurant_intrigue_intro";
inline constexpr Name PLAYLIST_CARLOS_RESTAURANT_ECSTATIC_INTRO =
    "carlos_restaurant_ecstatic_intro";
inline constexpr Name PLAYLIST_CARLOS_RESTAURANT_HAPPY_INTRO = "carlos_restaurant_happy_intro";
inline constexpr Name PLAYLIST_CARLOS_RESTAURANT_MAD_INTRO = "carlos_restaurant_mad_intro";
inline constexpr Name PLAYLIST_CARLOS_RESTAURANT_ROMANTIC_INTRO =
    "carlos_restaurant_romantic_intro";
inline constexpr Name PLAYLIST_CARLOS_RESTAURANT_SAD_INTRO = "carlos_restaurant_sad_intro";

// Keeps the order of the group above, theme first and then the same seven stings, so that a gap
// shows when two groups are laid side by side.
inline constexpr Name PLAYLIST_SOPHIE_RESTAURANT = "sophie_restaurant";
inline constexpr Name PLAYLIST_SOPHIE_RESTAURANT_QUESTION_MARK_INTRO =
    "sophie_restaurant_question_mark_intro";
inline constexpr Name PLAYLIST_SOPHIE_RESTAURANT_INTRIGUE_INTRO =
    "sophie_restaurant_intrigue_intro";
inline constexpr Name PLAYLIST_SOPHIE_RESTAURANT_ECSTATIC_INTRO =
    "sophie_restaurant_ecstatic_intro";
inline constexpr Name PLAYLIST_SOPHIE_RESTAURANT_HAPPY_INTRO = "sophie_restaurant_happy_intro";
inline constexpr Name PLAYLIST_SOPHIE_RESTAURANT_MAD_INTRO = "sophie_restaurant_mad_intro";
inline constexpr Name PLAYLIST_SOPHIE_RESTAURANT_ROMANTIC_INTRO =
    "sophie_restaurant_romantic_intro";
inline constexpr Name PLAYLIST_SOPHIE_RESTAURANT_SAD_INTRO = "sophie_restaurant_sad_intro";

// Use the constant rather than its text: a slip in the constant's name stops the build, while a
// slip in a quoted name compiles.
inline constexpr Name PLAYLIST_LUIGI_RESTAURANT = "luigi_restaurant";
inline constexpr Name PLAYLIST_LUIGI_RESTAURANT_QUESTION_MARK_INTRO =
    "luigi_restaurant_question_mark_intro";
inline constexpr Name PLAYLIST_LUIGI_RESTAURANT_INTRIGUE_INTRO = "luigi_restaurant_intrigue_intro";
inline constexpr Name PLAYLIST_LUIGI_RESTAURANT_ECSTATIC_INTRO = "luigi_restaurant_ecstatic_intro";
inline constexpr Name PLAYLIST_LUIGI_RESTAURANT_HAPPY_INTRO = "luigi_restaurant_happy_intro";
inline constexpr Name PLAYLIST_LUIGI_RESTAURANT_MAD_INTRO = "luigi_restaurant_mad_intro";
inline constexpr Name PLAYLIST_LUIGI_RESTAURANT_ROMANTIC_INTRO = "luigi_restaurant_romantic_intro";
inline constexpr Name PLAYLIST_LUIGI_RESTAURANT_SAD_INTRO = "luigi_restaurant_sad_intro";

// The theme's name has no "_restaurant" in it, so a name cannot be put together from a place and
// that ending. The intros build on "farmer_market" as it stands.
inline constexpr Name PLAYLIST_FARMER_MARKET = "farmer_market";
inline constexpr Name PLAYLIST_FARMER_MARKET_QUESTION_MARK_INTRO =
    "farmer_market_question_mark_intro";
inline constexpr Name PLAYLIST_FARMER_MARKET_INTRIGUE_INTRO = "farmer_market_intrigue_intro";
inline constexpr Name PLAYLIST_FARMER_MARKET_ECSTATIC_INTRO = "farmer_market_ecstatic_intro";
inline constexpr Name PLAYLIST_FARMER_MARKET_HAPPY_INTRO = "farmer_market_happy_intro";
inline constexpr Name PLAYLIST_FARMER_MARKET_MAD_INTRO = "farmer_market_mad_intro";
inline constexpr Name PLAYLIST_FARMER_MARKET_ROMANTIC_INTRO = "farmer_market_romantic_intro";
inline constexpr Name PLAYLIST_FARMER_MARKET_SAD_INTRO = "farmer_market_sad_intro";

// Views compare by their characters, not by address, so a String with the text "steve_restaurant"
// equals this constant.
inline constexpr Name PLAYLIST_STEVE_RESTAURANT = "steve_restaurant";
inline constexpr Name PLAYLIST_STEVE_RESTAURANT_QUESTION_MARK_INTRO =
    "steve_restaurant_question_mark_intro";
inline constexpr Name PLAYLIST_STEVE_RESTAURANT_INTRIGUE_INTRO = "steve_restaurant_intrigue_intro";
inline constexpr Name PLAYLIST_STEVE_RESTAURANT_ECSTATIC_INTRO = "steve_restaurant_ecstatic_intro";
inline constexpr Name PLAYLIST_STEVE_RESTAURANT_HAPPY_INTRO = "steve_restaurant_happy_intro";
inline constexpr Name PLAYLIST_STEVE_RESTAURANT_MAD_INTRO = "steve_restaurant_mad_intro";
inline constexpr Name PLAYLIST_STEVE_RESTAURANT_ROMANTIC_INTRO = "steve_restaurant_romantic_intro";
inline constexpr Name PLAYLIST_STEVE_RESTAURANT_SAD_INTRO = "steve_restaurant_sad_intro";

// The shortest kind of theme name, one bare word. It is also the start of its seven intros, so a
// test for this theme must compare the whole name and not just the beginning.
inline constexpr Name PLAYLIST_BARBECUE = "barbecue";
inline constexpr Name PLAYLIST_BARBECUE_QUESTION_MARK_INTRO = "barbecue_question_mark_intro";
inline constexpr Name PLAYLIST_BARBECUE_INTRIGUE_INTRO = "barbecue_intrigue_intro";
inline constexpr Name PLAYLIST_BARBECUE_ECSTATIC_INTRO = "barbecue_ecstatic_intro";
inline constexpr Name PLAYLIST_BARBECUE_HAPPY_INTRO = "barbecue_happy_intro";
inline constexpr Name PLAYLIST_BARBECUE_MAD_INTRO = "barbecue_mad_intro";
inline constexpr Name PLAYLIST_BARBECUE_ROMANTIC_INTRO = "barbecue_romantic_intro";
inline constexpr Name PLAYLIST_BARBECUE_SAD_INTRO = "barbecue_sad_intro";

// The last of seven places. With a theme and seven intros for each, that makes 7 * 8 = 56 names,
// and PLAYLIST_FINISH, which has no intros, is the 57th.
inline constexpr Name PLAYLIST_OFFICE = "office";
inline constexpr Name PLAYLIST_OFFICE_QUESTION_MARK_INTRO = "office_question_mark_intro";
inline constexpr Name PLAYLIST_OFFICE_INTRIGUE_INTRO = "office_intrigue_intro";
inline constexpr Name PLAYLIST_OFFICE_ECSTATIC_INTRO = "office_ecstatic_intro";
inline constexpr Name PLAYLIST_OFFICE_HAPPY_INTRO = "office_happy_intro";
inline constexpr Name PLAYLIST_OFFICE_MAD_INTRO = "office_mad_intro";
inline constexpr Name PLAYLIST_OFFICE_ROMANTIC_INTRO = "office_romantic_intro";
inline constexpr Name PLAYLIST_OFFICE_SAD_INTRO = "office_sad_intro";

// Comes with the engine's data.
inline constexpr Name PLAYLIST_FINISH = "finish";

// Runs as the last of startUpUnits(). The constants above are fixed at compile time, so they can
// be read before it has run.
void registerPlaylists();

// Stops the music and, when a playlist is pending for the next map, puts this one in its place.
void handOffPlaylist(Name playlist);

}  // namespace kalira
