/*
 * Holds the fixed list that must name exactly the files embedded under ":/pictures".
 */
#include "stored_pictures.h"

namespace pictures {

QStringList stored() {
    return {QStringLiteral(":/pictures/background.bmp"), QStringLiteral(":/pictures/icon.ico"),
            QStringLiteral(":/pictures/stop.gif"), QStringLiteral(":/pictures/start.gif")};
}

}  // namespace pictures
