// The barricade sheets data33..data36 (intact and damaged crates and barrels with their masks, one
// picture per wall place), and the crate and barrel painters that the panel pictures reuse.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QString>

namespace vh::sheets {

void paintCrate(QPainter& p, QPointF at, double size, double turn, bool battered);
void paintBarrel(QPainter& p, QPointF at, double radius, QColor colour, bool battered);

void makeWallSheets(const QString& root);

}  // namespace vh::sheets
