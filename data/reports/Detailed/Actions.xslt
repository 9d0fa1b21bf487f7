<?xml version="1.0" encoding="UTF-8"?>
<!-- Every value of the actions of the open project, made from the project's XML form. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="yes"/>

  <!-- Given by the program: the report title, the style sheet's address and the date. -->
  <xsl:param name="title" select="'Report'"/>
  <xsl:param name="css" select="''"/>
  <xsl:param name="date" select="''"/>

  <xsl:variable name="heading" select="'Actions (detailed)'"/>
  <xsl:variable name="upper" select="'ABCDEFGHIJKLMNOPQRSTUVWXYZ'"/>
  <xsl:variable name="lower" select="'abcdefghijklmnopqrstuvwxyz'"/>
  <!-- Every capital as "A", to find where the next capital is. -->
  <xsl:variable name="capitals" select="'AAAAAAAAAAAAAAAAAAAAAAAAAA'"/>

  <xsl:template match="/">
    <xsl:variable name="items" select="/*/Actions/descendant::*[@name][not(ancestor::*[@name])]"/>
    <html>
      <xsl:call-template name="head"/>
      <body>
        <xsl:call-template name="banner"/>
        <xsl:choose>
          <xsl:when test="$items">
        <xsl:call-template name="detailed-items">
          <xsl:with-param name="items" select="$items"/>
        </xsl:call-template>
          </xsl:when>
          <xsl:otherwise>
            <p class="none">There are no actions in this project.</p>
          </xsl:otherwise>
        </xsl:choose>
      </body>
    </html>
  </xsl:template>

  <xsl:template name="fields">
    <table class="fields" border="1" cellspacing="0" cellpadding="3" width="100%">
      <xsl:for-each select="*[name() != 'Item.notes']">
        <tr>
          <td class="field"><xsl:call-template name="label"/></td>
          <td class="value">
            <xsl:choose>
              <xsl:when test="*"><xsl:call-template name="fields"/></xsl:when>
              <xsl:otherwise><xsl:call-template name="value"/></xsl:otherwise>
            </xsl:choose>
          </td>
        </tr>
      </xsl:for-each>
    </table>
  </xsl:template>

  <xsl:template name="detailed-items">
    <xsl:param name="items"/>
    <xsl:for-each select="$items">
      <div class="item">
        <h3><a name="{@name}"><xsl:value-of select="@name"/></a></h3>
        <p class="type"><xsl:call-template name="type"/></p>
        <xsl:if test="Item.notes">
          <p class="notes"><xsl:value-of select="Item.notes"/></p>
        </xsl:if>
        <xsl:choose>
          <xsl:when test="*[name() != 'Item.notes']"><xsl:call-template name="fields"/></xsl:when>
          <xsl:otherwise><p class="none">No further values.</p></xsl:otherwise>
        </xsl:choose>
      </div>
    </xsl:for-each>
  </xsl:template>

  <!-- "PadFooting" -> "Pad Footing": a blank before a capital that follows a small letter, "_" shown
       as a blank. One call writes a word (a capital and the letters up to the next capital), not a
       letter: the template runs for every label of every item. -->
  <xsl:template name="words">
    <xsl:param name="text"/>
    <xsl:param name="previous" select="''"/>
    <xsl:if test="$text != ''">
      <xsl:variable name="capital" select="contains($upper, substring($text, 1, 1))"/>
      <xsl:variable name="run"
        select="substring-before(concat(translate(substring($text, 1 + $capital), $upper, $capitals), 'A'), 'A')"/>
      <xsl:variable name="done" select="number($capital) + string-length($run)"/>
      <xsl:if test="$capital">
        <xsl:if test="$previous != '' and contains($lower, $previous)">
          <xsl:text> </xsl:text>
        </xsl:if>
        <xsl:value-of select="substring($text, 1, 1)"/>
      </xsl:if>
      <xsl:value-of select="translate($run, '_', ' ')"/>
      <xsl:if test="string-length($text) &gt; $done">
        <xsl:call-template name="words">
          <xsl:with-param name="text" select="substring($text, $done + 1)"/>
          <xsl:with-param name="previous" select="substring($text, $done, 1)"/>
        </xsl:call-template>
      </xsl:if>
    </xsl:if>
  </xsl:template>

  <!-- "Soil.dryWeight" -> "dry weight" -->
  <xsl:template name="label">
    <xsl:param name="field" select="name()"/>
    <xsl:variable name="spaced">
      <xsl:call-template name="words">
        <xsl:with-param name="text" select="substring-after($field, '.')"/>
      </xsl:call-template>
    </xsl:variable>
    <xsl:value-of select="translate($spaced, $upper, $lower)"/>
    <xsl:if test="@level"> (level <xsl:value-of select="@level"/>)</xsl:if>
  </xsl:template>

  <xsl:template name="type">
    <xsl:call-template name="words">
      <xsl:with-param name="text" select="name()"/>
    </xsl:call-template>
  </xsl:template>

  <!-- One field's value as a person reads it; angles are written in radians and shown in degrees. -->
  <xsl:template name="value">
    <xsl:choose>
      <xsl:when test="@ref"><xsl:value-of select="@ref"/></xsl:when>
      <!-- A ground reaching without bound has its extent written as plus or minus 100 km. -->
      <xsl:when test="starts-with(name(), 'Ground.') and (@value = '1e+05' or @value = '-1e+05')">unbounded</xsl:when>
      <xsl:when test="@units = 'rad'">
        <xsl:value-of select="format-number(@value * 57.29577951308232, '0.###')"/>
        <xsl:text>&#176;</xsl:text>
      </xsl:when>
      <xsl:when test="@value = 'true'">yes</xsl:when>
      <xsl:when test="@value = 'false'">no</xsl:when>
      <xsl:when test="@value and normalize-space(.) != ''"><xsl:value-of select="."/></xsl:when>
      <xsl:when test="@value">
        <xsl:value-of select="@value"/>
        <xsl:if test="@units != ''"><xsl:text> </xsl:text><xsl:value-of select="@units"/></xsl:if>
      </xsl:when>
      <xsl:when test="normalize-space(.) != ''"><xsl:value-of select="."/></xsl:when>
      <xsl:otherwise>-</xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template name="head">
    <head>
      <title><xsl:value-of select="$title"/> - <xsl:value-of select="$heading"/></title>
      <xsl:if test="$css != ''">
        <link rel="stylesheet" type="text/css" href="{$css}"/>
      </xsl:if>
    </head>
  </xsl:template>

  <xsl:template name="banner">
    <h1><xsl:value-of select="$title"/></h1>
    <h2><xsl:value-of select="$heading"/></h2>
    <p class="date"><xsl:value-of select="$date"/></p>
  </xsl:template>

  <!-- The name of the family that holds the items: "StructuralElements" -> "Structural Elements". -->
  <xsl:template name="family">
    <xsl:call-template name="words">
      <xsl:with-param name="text" select="name()"/>
    </xsl:call-template>
  </xsl:template>
</xsl:stylesheet>
