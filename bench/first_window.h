#pragma once
// The window a start-up executable opens: the product's Form1 or the
// floor window. Everything else about the two programs is the same main.

#include <QApplication>
#include <QWidget>
#include <memory>

std::unique_ptr<QWidget> first_window(QApplication& application);
