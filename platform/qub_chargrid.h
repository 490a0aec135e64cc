// qub_chargrid.h - the choice of a special character (qub_chargrid.cpp).
#ifndef KX_PLATFORM_QUB_CHARGRID_H
#define KX_PLATFORM_QUB_CHARGRID_H

// Shows the grid of special characters with its top left at (x, y) (moved
// onto the screen) and answers the CP850 code of the character the user
// chose, or -1 when the user cancelled. A click on a cell chooses it, a click
// outside the grid cancels; the arrow keys move the highlight, Enter chooses
// the highlighted character, Esc cancels.
int Get_UserSelected_SpecialCharacter(int x, int y);

// The characters of the grid, row by row (QUB_SPECIAL_COLUMNS a row), as a
// CP850 text of QUB_SPECIAL_COUNT bytes.
enum { QUB_SPECIAL_COLUMNS = 8, QUB_SPECIAL_COUNT = 32, QUB_SPECIAL_CELL = 22 };
const char* QUB_Special_Characters(void);

#endif
