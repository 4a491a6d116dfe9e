#pragma once

class QPushButton;

// Makes `button` the default button of its window: Return and Enter press it wherever the
// focus is in that window. Qt gives default buttons this behaviour only inside dialogs.
void makeDefaultButton(QPushButton *button);
