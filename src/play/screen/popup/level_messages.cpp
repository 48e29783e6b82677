/*
 * Holds the wording of the level messages in one constant table and finds an entry by its id.
 * PopupMessage::GetMessage passes in the popupMessageID of the launched level and puts the
 * returned text on its card. Whether that card opens is decided apart from this, by
 * ShowsLevelMessage, which looks at the same id but never at this table. Nothing here changes at
 * run time, so a lookup needs no setup and may be repeated freely.
 */
#include "play/screen/popup/level_messages.h"

namespace lanternfold {
namespace {

// One row of the table. Both members are views that own no characters, so a row must be filled
// from string literals or other data that lives as long as the program; a view of a temporary
// string would dangle. The rows are written by position, without member names, so the order of the
// two members is part of the format: swapped, the table would still compile, but the search would
// compare ids with whole texts and find nothing. Literals also let each row be built at compile
// time, with the length already known.
struct LevelMessage {
  // The key a level refers to. Its spelling also steers ShowsLevelMessage: outside the main game,
  // an id that contains "intro" in any case, such as "hazelIntro", shows on every opening, and so
  // do the few ids listed by name in the popup rules, such as "ncOdd". An id that is neither, such
  // as "sandwichTips01", shows only until it counts as seen. Seen messages are looked up by id
  // too, so a renamed id no longer matches what was recorded under the old one, and the levels
  // that name it must change along with it.
  std::string_view id;
  // What the card displays, with <b> around headings and emphasis. Line breaks are real newline
  // characters, and two in a row leave an empty line between paragraphs. Unlike the closing words
  // of a won level, in which PopupMessage turns each "*" into a newline, this text reaches the
  // card unchanged, so a "*" would stay a "*". Quotation marks inside a text need a backslash, as
  // in the settings tips. The card's text scale is chosen so that the longest message fits a
  // phone, so a text longer than the present ones has to be tried there.
  std::string_view text;
};

// The compiler joins neighbouring literals with nothing between them, so the space between two
// words must stand inside one of the pieces: the first entry has "from 1 to 9 " followed by
// "exactly once", and without that last space it would read "9exactly". The comma after the id
// matters as much: without it the id and the text would fuse into one long id with an empty text.
// The rows are in alphabetical order of id, which helps in finding one but is not needed by the
// search. The array takes its size from the rows, so a new message needs only its row.
constexpr LevelMessage kLevelMessages[] = {
    {"arrowAsterIntro",
     "<b>Welcome to Arrow Sandwich Sudoku</b>\n\n"
     "In Arrow Sandwich Sudoku, every row, column and box must have all numbers from 1 to 9 "
     "exactly once. In addition, the numbers along the shaft of each arrow must sum to the "
     "number at the base and the numbers outside each row and column correspond to the sum of "
     "the numbers between 1 and 9 in that row or column.\n\n"
     "Good luck!"},
    {"arrowDiagonalPlume", "The diagonals in the puzzle can only contain 1-9 once."},
    {"arrowKingSudokuIntro",
     "<b>Welcome to Arrow King Sudoku</b>\n\n"
     "In Arrow King Sudoku, every row, column and box must have all numbers from 1 to 9 exactly "
     "once. In addition, the numbers along the shaft of each arrow must sum to the number at the "
     "base and you cannot have the same number twice within a king's move (the 8 cells directly "
     "surrounding each cell).\n\n"
     "Good luck!"},
    {"arrowKnightSudokuIntro",
     "<b>Welcome to Arrow Knight Sudoku</b>\n\n"
     "In Arrow Knight Sudoku, every row, column and box must have all numbers from 1 to 9 "
     "exactly once. In addition, the numbers along the shaft of each arrow must sum to the "
     "number at the base and you cannot have the same number twice within a knight's move (2 "
     "over and 1 across in any direction).\n\n"
     "Good luck!"},
    {"arrowPills",
     "<b>Pill Arrows</b>\n\n"
     "Pill arrows have two cells that make up their base. The arrow must sum up to the two digit "
     "number in the base, read left to right or top to bottom."},
    {"asterIntro",
     "<b>Welcome to Sandwich Sudoku</b>\n\n"
     "Sandwich Sudoku is an exciting new Sudoku variant that features extra rules to create "
     "clever puzzles. Every row, column and box must contain the numbers 1 to 9 exactly once. In "
     "addition, the puzzle is presented with extra numbers outside the grid next to each row "
     "and column. These numbers indicate the SUM of cells sandwiched between the 1 and the 9 in "
     "that row/column.\n\n"
     "Good luck!"},
    {"doubleNotation",
     "<b>Settings Tip</b>\n\n"
     "Wanting to add corner and center notes in the same cell? You can turn on \"Double "
     "Notation\" in the Gameplay Settings."},
    {"elmIntro",
     "<b>Welcome to Thermo Sudoku</b>\n\n"
     "In Thermo Sudoku, every row, column and box must contain the numbers 1 to 9 exactly once. "
     "In addition, numbers must increase as they move along thermometers, starting at the "
     "bulb.\n\n"
     "Good luck!"},
    {"fullDominoSudokuIntro",
     "<b>Full Domino Sudoku</b>\n\n"
     "Domino Sudoku combines Kropki and XV Sudoku together. White dots are consecutive, black "
     "dots match a 1:2 ratio, X's sum to 10 and V's sum to 5. <b>All possible dots, X's and V's "
     "are given.</b> The dot between cells containing 1 and 2 can be either white or black and "
     "cells containing 2 and 3 can have either a white dot or a V between them."},
    {"fullJuniperIntro",
     "<b>Full Kropki Sudoku</b>\n\n"
     "In Kropki Sudoku, cells with a white dot between them are consecutive and cells with a "
     "black dot match a 1:2 ratio. <b>All possible dots are given</b> meaning cells without a "
     "dot are not consecutive and do not match a 1:2 ratio. The dot between cells containing 1 "
     "and 2 can be either white or black."},
    {"fullXVSudokuIntro",
     "<b>Full XV Sudoku</b>\n\n"
     "In XV Sudoku, cells with an X between them sum to 10 and cells with a V between them sum "
     "to 5. <b>All possible X's and V's are given</b> meaning cells without an X or V do not sum "
     "to 10 or 5."},
    {"guestCreditIntro",
     "<b>Guest Puzzle</b>\n\n"
     "This puzzle was set by a guest, whose name stands beside its title. If you enjoy it, look "
     "out for more of their puzzles in the other packs."},
    {"hazelIntro",
     "<b>Welcome to Killer Sudoku</b>\n\n"
     "In Killer Sudoku, every row, column and box must have all numbers from 1 to 9 exactly "
     "once. In addition, the cells in each cage must sum up to the number in the top left corner "
     "of the cage and numbers cannot be repeated inside a cage.\n\n"
     "Good luck!"},
    {"irisIntro",
     "<b>Welcome to Arrow Sudoku</b>\n\n"
     "In Arrow Sudoku, every row, column and box must have all numbers from 1 to 9 exactly once. "
     "In addition, the numbers along the shaft of each arrow must sum to the number at the "
     "base.\n\n"
     "Good luck!"},
    {"kingMoreDifficult",
     "<b>Too Easy?</b>\n\n"
     "If you're looking for more of a challenge, try turning \"Highlight Restricted Cells\" to "
     "\"Single Selection Only\" or \"Off\" in the Gameplay Settings."},
    {"kingSudokuIntro",
     "<b>Welcome to King Sudoku</b>\n\n"
     "In King Sudoku, every row, column and box must contain the numbers 1 to 9 exactly once. In "
     "addition, you cannot have the same number twice within a king's move (the 8 cells "
     "directly surrounding each cell).\n\n"
     "Good luck!"},
    {"knightMoreDifficult",
     "<b>Too Easy?</b>\n\n"
     "If you're looking for more of a challenge, try turning \"Highlight Restricted Cells\" to "
     "\"Single Selection Only\" or \"Off\" in the Gameplay Settings."},
    {"knightSudokuIntro",
     "<b>Welcome to Knight Sudoku</b>\n\n"
     "In Knight Sudoku, every row, column and box must contain the numbers 1 to 9 exactly once. "
     "In addition, you cannot have the same number twice within a knight's move (2 over and 1 "
     "across in any direction).\n\n"
     "Good luck!"},
    {"lnfAsterIntro",
     "<b>Sandwich Sudoku</b>\n\n"
     "In Sandwich Sudoku, the puzzle is presented with extra numbers outside the grid next to "
     "rows and columns. These numbers indicate the SUM of the cells sandwiched between the 1 and "
     "the 9 in that row/column."},
    {"lnfElmIntro",
     "<b>Thermo Sudoku</b>\n\n"
     "In Thermo Sudoku, numbers must increase as they move along thermometers, starting at the "
     "bulb."},
    {"lnfHazelIntro",
     "<b>Killer Sudoku</b>\n\n"
     "In Killer Sudoku, the cells in each cage must sum up to the number in the top left corner "
     "of the cage and numbers cannot be repeated inside a cage."},
    {"lnfIrisIntro",
     "<b>Arrow Sudoku</b>\n\n"
     "In Arrow Sudoku, the numbers along the shaft of each arrow must sum to the number at the "
     "base."},
    {"lnfKnightSudokuIntro",
     "<b>Knight Sudoku</b>\n\n"
     "In Knight Sudoku, you cannot have the same number twice within a knight's move (2 over and "
     "1 across in any direction)."},
    {"lnfNonConsecutiveBattenburgIntro",
     "<b>Non-Consecutive Battenburg Sudoku</b>\n\n"
     "In Non-Consecutive Sudoku, the digits in neighboring cells cannot be consecutive.\n\n"
     "In Battenburg Sudoku, a checkerboard Battenburg dot marks a 2x2 square of cells where the "
     "top-left and bottom-right cells are both even or both odd and the top-right and "
     "bottom-left cells are the opposite. All possible dots are marked."},
    {"lnfRowanIntro",
     "<b>Classic Sudoku</b>\n\n"
     "In Classic Sudoku, every row, column and box must contain the numbers 1 to 9 exactly once."},
    {"miracleIntro",
     "<b>Welcome to Miracle Sudoku</b>\n\n"
     "In Miracle Sudoku, every row, column and box must have all numbers from 1 to 9 exactly "
     "once. In addition, two directly adjacent cells cannot contain consecutive numbers and you "
     "cannot have the same number twice within a knight's move (2 over and 1 across in any "
     "direction) or a king's move (the 8 cells directly surrounding each cell).\n\n"
     "Good luck!"},
    {"miracleKillerIntro",
     "<b>Welcome to Miracle Killer Sudoku</b>\n\n"
     "Miracle Killer Sudoku adds killer cages along with non-consecutive, knight and king "
     "restrictions. The cells in each cage must sum up to the number in the top left corner of "
     "the cage and numbers cannot be repeated inside a cage.\n\n"
     "Good luck!"},
    {"miracleThermoIntro",
     "<b>Welcome to Miracle Thermo Sudoku</b>\n\n"
     "Miracle Thermo Sudoku adds thermometers along with non-consecutive, knight and king "
     "restrictions.\n\n"
     "Good luck!"},
    {"ncArrowIntro",
     "<b>Welcome to Non-Consecutive Arrow Sudoku</b>\n\n"
     "In Non-Consecutive Arrow Sudoku, every row, column and box must have all numbers from 1 to "
     "9 exactly once. In addition, two directly adjacent cells cannot contain consecutive "
     "numbers and the numbers along the shaft of each arrow must sum to the number at the "
     "base.\n\n"
     "Good luck!"},
    {"ncArrowKingIntro",
     "<b>Welcome to Non-Consecutive Arrow King Sudoku</b>\n\n"
     "Non-Consecutive Arrow King Sudoku adds arrows along with non-consecutive and king "
     "restrictions.\n\n"
     "Good luck!"},
    {"ncEvenOdd",
     "<b>Even and Odd Cells</b>\n\n"
     "Cells containing a square must be even and cells containing a circle must be odd.\n\n"
     "Good luck!"},
    {"ncIrisIntro",
     "<b>Welcome to Non-Consecutive Arrow Sudoku</b>\n\n"
     "In Non-Consecutive Arrow Sudoku, every row, column and box must have all numbers from 1 to "
     "9 exactly once. In addition, the numbers along the shaft of each arrow must sum to the "
     "number at the base and two directly adjacent cells cannot contain consecutive numbers.\n\n"
     "Good luck!"},
    {"ncKillerIntro",
     "<b>Welcome to Non-Consecutive Killer Sudoku</b>\n\n"
     "In Non-Consecutive Killer Sudoku, every row, column and box must have all numbers from 1 "
     "to 9 exactly once. In addition, two directly adjacent cells cannot contain consecutive "
     "numbers. The cells in each cage must sum up to the number in the top left corner of the "
     "cage and numbers cannot be repeated inside a cage.\n\n"
     "Good luck!"},
    {"ncKillerKnightIntro",
     "<b>Welcome to Non-Consecutive Killer Knight Sudoku</b>\n\n"
     "Non-Consecutive Killer Knight Sudoku adds killer cages along with non-consecutive and "
     "knight restrictions. The cells in each cage must sum up to the number in the top left "
     "corner of the cage and numbers cannot be repeated inside a cage.\n\n"
     "Good luck!"},
    {"ncKingIntro",
     "<b>Welcome to Non-Consecutive King Sudoku</b>\n\n"
     "In Non-Consecutive King Sudoku, every row, column and box must have all numbers from 1 to "
     "9 exactly once. In addition, two directly adjacent cells cannot contain consecutive "
     "numbers and you cannot have the same number twice within a king's move (the 8 cells "
     "directly surrounding each cell).\n\n"
     "Good luck!"},
    {"ncKnightIntro",
     "<b>Welcome to Non-Consecutive Knight Sudoku</b>\n\n"
     "In Non-Consecutive Knight Sudoku, every row, column and box must have all numbers from 1 "
     "to 9 exactly once. In addition, two directly adjacent cells cannot contain consecutive "
     "numbers and you cannot have the same number twice within a knight's move (2 over and 1 "
     "across in any direction).\n\n"
     "Good luck!"},
    {"ncOdd",
     "<b>Odd Cells</b>\n\n"
     "Cells containing a circle must be odd. (Does not include the base of arrows.)\n\n"
     "Good luck!"},
    {"ncSandwichIntro",
     "<b>Welcome to Non-Consecutive Sandwich Sudoku</b>\n\n"
     "In Non-Consecutive Sandwich Sudoku, every row, column and box must have all numbers from 1 "
     "to 9 exactly once. In addition, two directly adjacent cells cannot contain consecutive "
     "numbers and numbers outside each row and column correspond to the sum of the numbers "
     "between 1 and 9 in that row or column.\n\n"
     "Good luck!"},
    {"ncSandwichKingIntro",
     "<b>Welcome to Non-Consecutive Sandwich King Sudoku</b>\n\n"
     "Non-Consecutive Sandwich King Sudoku adds sandwich clues along with non-consecutive and "
     "king restrictions.\n\n"
     "Good luck!"},
    {"ncThermoIntro",
     "<b>Welcome to Non-Consecutive Thermo Sudoku</b>\n\n"
     "In Non-Consecutive Thermo Sudoku, every row, column and box must have all numbers from 1 "
     "to 9 exactly once. In addition, two directly adjacent cells cannot contain consecutive "
     "numbers and numbers must increase as they move along thermometers, starting at the "
     "bulb.\n\n"
     "Good luck!"},
    {"nonConsecutiveIntro",
     "<b>Welcome to Non-Consecutive Sudoku</b>\n\n"
     "In Non-Consecutive Sudoku, every row, column and box must have all numbers from 1 to 9 "
     "exactly once. In addition, two directly adjacent cells cannot contain consecutive numbers. "
     "For example, if one cell contains a 5, the four neighboring cells cannot be 4 or 6.\n\n"
     "Good luck!"},
    {"partialDominoSudokuIntro",
     "<b>Partial Domino Sudoku</b>\n\n"
     "Partial Domino Sudoku is Domino Sudoku without the negative constraint. This means that "
     "not all possible dots, X's and V's are shown. Please make sure you always check the puzzle "
     "type when starting a puzzle to see if the negative constraint is used or not. \"Partial\" "
     "means there is no negative constraint."},
    {"partialDominoSudokuSample",
     "<b>Partial Domino Sudoku</b>\n\n"
     "Domino Sudoku combines Kropki and XV Sudoku together. White dots are consecutive, black "
     "dots match a 1:2 ratio, X's sum to 10 and V's sum to 5. There is no negative constraint "
     "meaning that not all possible dots, X's and V's are given."},
    {"partialJuniperIntro",
     "<b>Partial Kropki Sudoku</b>\n\n"
     "Partial Kropki Sudoku is Kropki Sudoku without the negative constraint. This means that "
     "not all possible dots are shown. Please make sure you always check the puzzle type when "
     "starting a puzzle to see if the negative constraint is used or not. \"Partial\" means "
     "there is no negative constraint."},
    {"partialXVSudokuIntro",
     "<b>Partial XV Sudoku</b>\n\n"
     "Partial XV Sudoku is Domino XV without the negative constraint. This means that not all "
     "possible X's and V's are shown. Please make sure you always check the puzzle type when "
     "starting a puzzle to see if the negative constraint is used or not. \"Partial\" means "
     "there is no negative constraint."},
    {"queenSudokuIntro",
     "<b>Welcome to Queen Sudoku</b>\n\n"
     "In Queen Sudoku, every row, column and box must contain the numbers 1 to 9 exactly once. "
     "In addition, you cannot have 9 twice within a queen's move (along the diagonals).\n\n"
     "Good luck!"},
    {"rowanIntro",
     "<b>Welcome to Classic Sudoku</b>\n\n"
     "In Classic Sudoku, every row, column and box must contain the numbers 1 to 9 exactly once."},
    {"sandwich160",
     "<b>Good luck!</b>\n\n"
     "This is our hardest puzzle yet, are you ready for the challenge?"},
    {"sandwich194",
     "<b>The Last Puzzle</b>\n\n"
     "Congratulations on reaching the last puzzle of the collection! It is a very tricky one and "
     "will test everything you have learned so far.\n\n"
     "Thank you for playing!"},
    {"sandwichTips01",
     "<b>Tips and Tricks</b>\n\n"
     "Click on a clue outside the grid to see all possible combinations for that sum and check "
     "them off once they're no longer useful. You may find it very helpful to mark cells that "
     "cannot contain a one or nine with an X. You can find more tips and tricks in the 'How to "
     "Play' page on the main menu."},
};

}  // namespace

// Returns a view into the table instead of a copy. The characters behind it are literals, so the
// result stays valid for the rest of the run, whatever becomes of the `id` that was passed in;
// that argument is only read during the call. PopupMessage makes its own std::string from the
// result because its other kinds of message are put together at run time. The function keeps no
// state and has no side effects: looking a message up does not mark it as seen, nor does it tell
// whether the message is due.
std::string_view GetLevelMessage(std::string_view id) {
  // Walks the rows from the top and stops at the first match. If two rows ever had the same id,
  // the upper one would win and the lower one could not be reached, so ids have to stay unique.
  // With a few dozen rows and one lookup when a card starts, a plain scan is enough and needs no
  // index to be kept in step with the table. The rows are taken by reference, so no row is copied
  // on the way.
  for (const LevelMessage& message : kLevelMessages) {
    // The comparison is by content, length and letter case, not by address, so an id read from
    // level data matches a literal here. It has to match in full: "arrowPills" finds its row,
    // while "arrow" or "ArrowPills" finds none. This is stricter than the test for "intro" in
    // ShowsLevelMessage, which lowers the case first, so an id with wrong capitals can pass that
    // rule and still have no text here.
    if (message.id == id) return message.text;
  }
  // Reached when no row matches, which includes an empty id, since no row has one. The default
  // view has length zero and a null data pointer, so a caller should ask empty() or build a
  // std::string from it, as PopupMessage does, and not treat data() as a C string. Nothing is
  // logged or thrown here, so a misspelt id shows itself only as a card without words.
  return {};
}

}  // namespace lanternfold
