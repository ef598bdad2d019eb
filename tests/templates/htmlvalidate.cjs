// html-validate configuration for the pages the template sets produce. The templates themselves
// carry no validator directives (a user's gallery holds none); every waiver is here, narrowed to
// what the generator writes into the pages, each with its reason.
"use strict";

module.exports = {
  extends: ["html-validate:recommended"],
  elements: [
    "html5",
    {
      // The generator writes every page in Windows-1252, a label the HTML standard does not list
      // for <meta charset> (browsers read it as the page's encoding).
      meta: { attributes: { charset: { enum: ["utf-8", "windows-1252"] } } },
      // The anchor the generator writes for each photo (<a name="foto001">), the target of the
      // overview's links and of the next-photo links.
      a: { attributes: { name: { deprecated: false } } },
      // The name attribute the generator writes on each photo, and the border attribute it writes
      // on every thumbnail and on the link icon.
      img: { attributes: { name: { deprecated: false }, border: { deprecated: false } } },
      // The link icon block of the title page: a paragraph and a table aligned with align, the
      // table with border="0".
      p: { attributes: { align: { deprecated: false } } },
      table: { attributes: { align: { deprecated: false }, border: { deprecated: false } } },
    },
  ],
  rules: {
    // The page and photo choosers the generator writes carry onChange, the presentation's
    // overview button onClick, onMouseOver and onMouseOut.
    "attr-case": ["error", { style: ["lowercase", "camelcase"] }],
    // The link icon block of the title page is a table row without <tbody>.
    "prefer-tbody": "off",
  },
};
