// A value as the text of an XML property list.
local element(value) =
  local type = std.type(value);
  if type == 'object' then '<dict>\n' + std.join('', ['<key>' + key + '</key>' + element(value[key]) + '\n' for key in std.objectFields(value)]) + '</dict>'
  else if type == 'array' then '<array>' + std.join('', std.map(element, value)) + '</array>'
  else if type == 'number' then '<real>' + value + '</real>'
  else if type == 'boolean' then '<' + value + '/>'
  else '<string>' + value + '</string>';

function(value) '<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0">' + element(value) + '</plist>\n'
