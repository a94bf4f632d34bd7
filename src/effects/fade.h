#pragma once

// Numbered full-screen transitions from back buffer 0 (old picture) to back
// buffer 1 (new picture): 1 crossfade, 2-13 slides, 14-24 colour fades,
// 25-32 blinds.
class fade {
public:
    int counter = 0;
    float alphaPerFrame = 0;
    float stepP = 0, stepQ = 0;
    float stripStep = 0;
    int red = 0, green = 0, blue = 0;
    int finished = 0;
    int frames = 1;
    int fadeKind = 1;
    int pattern = 1;
    int paramP = 1;
    int paramQ = 1;

    fade() { Reset(); }
    void Reset();
    void Start(int number, int frames);
    void SetColour(int red, int green, int blue);
    void maluj();
};
