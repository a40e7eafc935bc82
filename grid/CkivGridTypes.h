/*
 * Cells are addressed by column X and row Y, and a rectangle keeps both of its ends inclusive, so
 * a rect whose Left equals its Right still covers one column. Option and draw-state sets pack
 * enumeration members into one 32-bit word, one bit per member, and combine by bitwise operators.
 * Misuse is reported through InvalidGridOp, which throws EkivInvalidGridOperation carrying one of
 * the kivGridMessages strings.
 */
#pragma once
// Value types shared by the grid controls: cell coordinates and ranges, option and draw-state
// sets, and the error raised when a grid is misused.
#include <cstdint>
#include <initializer_list>
#include <stdexcept>

#include <Qt>

struct TkivGridCoord {
    int X = 0; // column
    int Y = 0; // row
    friend bool operator==(const TkivGridCoord&, const TkivGridCoord&) = default;
};

// Cell indices, both ends inclusive.
struct TkivGridRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    TkivGridCoord TopLeft() const { return {Left, Top}; }
    TkivGridCoord BottomRight() const { return {Right, Bottom}; }
    // Both ends count, so {Left 1, Top 1, Right 3, Bottom 2} contains column 3 row 2 but not
    // column 4.
    bool Contains(int ACol, int ARow) const {
        return ACol >= Left && ACol <= Right && ARow >= Top && ARow <= Bottom;
    }
    // Inclusive overlap test: ranges that share a single edge column still intersect, e.g. columns
    // 0..2 and 2..5.
    bool Intersects(const TkivGridRect& R) const {
        return R.Left <= Right && R.Right >= Left && R.Top <= Bottom && R.Bottom >= Top;
    }
    // The normalised range spanned by two corners.
    static TkivGridRect Span(TkivGridCoord A, TkivGridCoord B) {
        // Corners may come in any order, e.g. (5,1) and (2,4) give Left 2, Top 1, Right 5, Bottom
        // 4.
        return {A.X < B.X ? A.X : B.X, A.Y < B.Y ? A.Y : B.Y, A.X < B.X ? B.X : A.X,
                A.Y < B.Y ? B.Y : A.Y};
    }
    friend bool operator==(const TkivGridRect&, const TkivGridRect&) = default;
};

// A small set over an enumeration whose members count from 0 (bit 0 first).
template <class E> class TkivSet {
public:
    constexpr TkivSet() = default;
    // Each item ORs in its bit, so duplicates in the list are harmless.
    constexpr TkivSet(std::initializer_list<E> Items) {
        for (E Item : Items)
            FBits |= Bit(Item);
    }
    constexpr bool Has(E Item) const { return (FBits & Bit(Item)) != 0; }
    // An empty S makes HasAll true and HasAny false for any set.
    constexpr bool HasAll(TkivSet S) const { return (FBits & S.FBits) == S.FBits; }
    constexpr bool HasAny(TkivSet S) const { return (FBits & S.FBits) != 0; }
    constexpr bool Empty() const { return FBits == 0; }
    constexpr std::uint32_t Bits() const { return FBits; }
    constexpr TkivSet operator+(TkivSet S) const { return FromBits(FBits | S.FBits); }
    // Clears the bits of S; members of S that are absent here leave the result unchanged.
    constexpr TkivSet operator-(TkivSet S) const { return FromBits(FBits & ~S.FBits); }
    constexpr TkivSet operator+(E Item) const { return FromBits(FBits | Bit(Item)); }
    constexpr TkivSet operator-(E Item) const { return FromBits(FBits & ~Bit(Item)); }
    constexpr TkivSet& operator+=(E Item) {
        FBits |= Bit(Item);
        return *this;
    }
    constexpr TkivSet& operator-=(E Item) {
        FBits &= ~Bit(Item);
        return *this;
    }
    friend constexpr bool operator==(TkivSet, TkivSet) = default;

private:
    // The shift uses the member's ordinal, so every member must be below 32; a shift of 32 or more
    // on a 32-bit value is undefined.
    static constexpr std::uint32_t Bit(E Item) {
        return std::uint32_t{1} << static_cast<int>(Item);
    }
    // Builds a set straight from a raw mask, which the public constructors cannot do.
    static constexpr TkivSet FromBits(std::uint32_t Bits) {
        TkivSet S;
        S.FBits = Bits;
        return S;
    }
    std::uint32_t FBits = 0;
};

enum TkivGridOption {
    goFixedVertLine,
    goFixedHorzLine,
    goVertLine,
    goHorzLine,
    goRangeSelect,
    goDrawFocusSelected,
    goRowSizing,
    goColSizing,
    goRowMoving,
    goColMoving,
    goEditing,
    goTabs,
    goRowSelect,
    goAlwaysShowEditor,
    goThumbTracking,
    goFixedColClick,
    goFixedRowClick,
    goFixedHotTrack
};
using TkivGridOptions = TkivSet<TkivGridOption>;

enum TkivGridDrawFlag { gdSelected, gdFocused, gdFixed, gdRowSelected, gdHotTrack, gdPressed };
using TkivGridDrawState = TkivSet<TkivGridDrawFlag>;

enum TkivGridState { gsNormal, gsSelecting, gsRowSizing, gsColSizing, gsRowMoving, gsColMoving };

enum TkivGridDrawingStyle { gdsClassic, gdsThemed, gdsGradient };

enum TkivScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

enum TkivBorderStyle { bsNone, bsSingle };

// The fixed cell under the mouse; (-1, -1) when there is none.
struct TkivHotTrackCellInfo {
    TkivGridCoord Coord{-1, -1};
    bool Pressed = false;
    Qt::MouseButton Button = Qt::NoButton;
};

class EkivInvalidGridOperation : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Component messages; they are language-neutral and shown as they stand.
namespace kivGridMessages {
inline constexpr const char* SIndexOutOfRange = "Grid index out of range";
inline constexpr const char* SFixedColTooBig = "Fixed column count must be less than column count";
inline constexpr const char* SFixedRowTooBig = "Fixed row count must be less than row count";
inline constexpr const char* SGridTooLarge = "Grid too large for operation";
inline constexpr const char* STooManyDeleted = "Too many rows or columns deleted";
inline constexpr const char* SCannotInsertDelete = "Cannot insert or delete rows from grid";
} // namespace kivGridMessages

// Marked noreturn, so a failed check never falls through to the code after it.
[[noreturn]] inline void InvalidGridOp(const char* Message) {
    throw EkivInvalidGridOperation(Message);
}
