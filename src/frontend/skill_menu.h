#pragma once

// "poziom_trudnosci": one frame of the skill menu.
void skillMenuFrame();
