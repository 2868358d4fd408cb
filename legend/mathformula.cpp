// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "legend/mathformula.h"

#include <QStringList>

#include <utility>

namespace Math {

// Builds formula trees from small value nodes and spells a tree out as one line of text. Each
// builder sets the node's kind and just the fields that kind uses, taking its child nodes by value
// and moving from them. linearText() walks the finished tree recursively through spelled(), then
// tidies the blanks.
Node text(const QString &characters, Face face)
{
    Node node;
    node.kind = Node::Kind::Text;
    node.text = characters;
    node.face = face;
    return node;
}

Node row(std::vector<Node> items)
{
    Node node;
    node.kind = Node::Kind::Row;
    node.children = std::move(items);
    return node;
}

Node subscript(Node base, Node index)
{
    Node node;
    node.kind = Node::Kind::Subscript;
    // The order matters: spelled() reads the base at 0 and the index at 1.
    node.children = { std::move(base), std::move(index) };
    return node;
}

Node fraction(Node numerator, Node denominator)
{
    Node node;
    node.kind = Node::Kind::Fraction;
    node.children = { std::move(numerator), std::move(denominator) };
    return node;
}

Node overbar(Node covered)
{
    Node node;
    node.kind = Node::Kind::Overbar;
    node.children = { std::move(covered) };
    return node;
}

Node system(std::vector<Node> rows)
{
    Node node;
    node.kind = Node::Kind::System;
    node.children = std::move(rows);
    return node;
}

Node gap(double em)
{
    Node node;
    node.kind = Node::Kind::Gap;
    node.gapEm = em;
    return node;
}

namespace {

QString spelled(const Node &node)
{
    switch (node.kind) {
    case Node::Kind::Text: {
        // A copy, since replace() edits in place and the node is const.
        QString characters = node.text;
        return characters.replace(QChar(prime), u'\'');
    }
    case Node::Kind::Gap:
        return QStringLiteral(" ");
    case Node::Kind::Row: {
        QString line;
        for (const Node &child : node.children)
            line += spelled(child);
        return line;
    }
    case Node::Kind::Subscript:
        return spelled(node.children.at(0)) + u'_' + spelled(node.children.at(1));
    case Node::Kind::Fraction:
        // Each part is trimmed first, so gaps at its ends leave no blanks beside the parentheses
        // or the slash.
        return u'(' + spelled(node.children.at(0)).simplified() + u'/' + spelled(node.children.at(1)).simplified()
            + u')';
    case Node::Kind::Overbar:
        return spelled(node.children.at(0));
    case Node::Kind::System: {
        QStringList rows;
        for (const Node &child : node.children)
            rows << spelled(child).simplified();
        // The outer blanks part the brace from its neighbours: "x=" before rows a and b ends as
        // "x= { a ; b }".
        return QStringLiteral(" { ") + rows.join(QStringLiteral(" ; ")) + QStringLiteral(" } ");
    }
    }
    return {};
}

} // namespace

QString linearText(const Node &node)
{
    // Gaps next to each other or to a system leave runs of blanks, which become one here, and none
    // stay at the ends.
    return spelled(node).simplified();
}

} // namespace Math
