#pragma once

// How typing in the grid goes on past the plain rule; every option off types exactly as the plain
// rule does.
struct OptionsSaisie
{
    // After a letter, the cursor passes over the black cells in its way.
    bool sauterCasesNoires = false;
    // An accented letter typed (é, è, ê, à, ç…) writes its plain capital and advances like a letter.
    bool sansAccents = false;
};
