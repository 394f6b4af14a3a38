// The search key: case, accents and punctuation fall away, words stay apart.

#include "locale/search_fold.h"

#include <gtest/gtest.h>

namespace {

TEST(FoldForSearch, NamesAsPeopleTypeThem)
{
    struct Case {
        const char *text, *folded;
    } cases[] = {
        {"São Paulo", "sao paulo"},
        {"Zürich", "zurich"},
        {"Нью-Йорк", "нью йорк"},
        {"Ёлка", "елка"},
        {"ガーナ", "ガーナ"},
        {"Xi'an", "xian"},
        {"Xi’an", "xian"},
        {"(UTC-05:00) Eastern Time (US & Canada)", "utc 05 00 eastern time us canada"},
        {"St. John's", "st johns"},
        {"Straße", "strasse"},
        {"København", "kobenhavn"},
        {"Łódź", "lodz"},
        {"İstanbul", "istanbul"},
        {"東京", "東京"},
        {"  ÅLAND  ", "aland"},
        {"", ""},
        {"a\xff" "b", "a b"}, // not UTF-8: the byte parts the words
    };
    for (const Case &c : cases)
        EXPECT_EQ(foldForSearch(c.text), c.folded) << c.text;
}

} // namespace
