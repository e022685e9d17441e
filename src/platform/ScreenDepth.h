#pragma once
// Tells the image library how deep the screen is (getglbpp).

void installScreenDepthProvider();
