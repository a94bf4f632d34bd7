#pragma once
// Sine and cosine of whole-degree angles, the same on every C library: the
// values are glibc's sinf and cosf, kept in a table, so particles fly the same
// way wherever the game is built.

// A direction's sine (x) and cosine (y).
struct UnitDirection {
    float x;
    float y;
};

// The angles the table holds; the particles never leave them.
inline constexpr int FirstWholeDegree = -360;
inline constexpr int LastWholeDegree = 720;
inline constexpr int WholeDegreeCount = LastWholeDegree - FirstWholeDegree + 1;
extern const UnitDirection WholeDegreeDirections[WholeDegreeCount];

// The sine and cosine of degrees, as sinf and cosf give them on glibc for
// float(degrees) * 0.017453292f. An angle outside the table is first brought
// into it by whole turns.
UnitDirection directionOfDegrees(int degrees);
