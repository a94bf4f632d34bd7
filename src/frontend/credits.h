#pragma once

// "credits": one frame of the credits pictures.
void creditsFrame();
