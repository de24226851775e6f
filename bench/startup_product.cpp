// The product's first window, made as app/main.cpp makes it.

#include "first_window.h"
#include "form1.h"

std::unique_ptr<QWidget> first_window(QApplication&) {
    return std::make_unique<Form1>();
}
